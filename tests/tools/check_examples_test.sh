#!/usr/bin/env bash
# End-to-end test of webloom-check: the sample site is clean, the broken
# page shows every finding, and the exit status and both formats hold.
# Usage: check_examples_test.sh WEBLOOM_CHECK SOURCE_DIR
set -u
checker=$(realpath "$1")
source=$(realpath "$2")
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"

# The samples, checked from another folder, for both outputs.
for version in --server --local; do
    expect 0 "$checker" "$version" "$source"/examples/*.wbl
    [ -s "$work/.out" ] && fail "samples ($version): $(cat "$work/.out")"
done
expect 0 "$checker" --html5 --local --lang=de-CH "$source"/examples/*.wbl
[ -s "$work/.out" ] && fail "samples (--html5): $(cat "$work/.out")"
expect 2 "$checker" --html5 --lang=en_US "$source"/examples/index.wbl
grep -q 'not a well-formed language tag' "$work/.err" || fail "--lang=en_US: $(cat "$work/.err")"

broken="$source/examples/broken/broken.wbl"
expect 1 "$checker" "$broken"
for id in jump-target-missing label-duplicate link-target-missing picture-missing server-location-missing \
    markup-in-text form-without-submit runs-together title-missing; do
    grep -q "\[$id\]\$" "$work/.out" || fail "broken page: no $id"
done
head -n 1 "$work/.out" | grep -qx "$broken:4: warning: the page has no title \[title-missing\]" ||
    fail "first line: $(head -n 1 "$work/.out")"
grep -q "^$broken:41: error: Picture \"Picture0\": " "$work/.out" || fail "picture finding not at its count line 41"
# Findings come in page order, so their lines never go back.
cut -d: -f2 "$work/.out" | sort -n -c 2>/dev/null || fail "findings out of page order"
expect 1 "$checker" --local "$broken"
grep -q 'server-location-missing' "$work/.out" && fail "--local reports server locations"

# JSON: one array, the same findings, every field.
expect 0 "$checker" --format=text "$source/examples/index.wbl"
expect 1 "$checker" --format=json "$broken"
[ "$(head -c 1 "$work/.out")" = "[" ] || fail "JSON does not start with ["
[ "$(grep -c '"id": ' "$work/.out")" -eq 11 ] || fail "JSON holds $(grep -c '"id": ' "$work/.out") findings, wanted 11"
grep -q '{"file": ".*broken.wbl", "line": 50, "level": "warning", "id": "markup-in-text", "message": "Text \\"Text0\\": .*", "object": "Text0"}' "$work/.out" ||
    fail "JSON markup finding: $(grep markup "$work/.out")"
if command -v python3 >/dev/null; then
    python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$work/.out" || fail "not valid JSON"
fi
expect 0 "$checker" --format=json "$source/examples/index.wbl"
[ "$(tr -d '\n' <"$work/.out")" = "[]" ] || fail "a clean page gives $(cat "$work/.out"), wanted []"

# Warnings alone pass, unless --werror.
printf 'WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nFile Version:1.00\r\nx\r\n\r\n\r\n\r\n' >"$work/untitled.wbl"
expect 0 "$checker" untitled.wbl
grep -qx 'untitled.wbl:4: warning: the page has no title \[title-missing\]' "$work/.out" || fail "warning: $(cat "$work/.out")"
expect 1 "$checker" --werror untitled.wbl
expect 0 "$checker" --werror "$source/examples/index.wbl"

# A file that cannot be read: reported as webloom-compile reports it, an error.
expect 1 "$checker" missing.wbl "$source/examples/index.wbl"
[ "$(cat "$work/.err")" = "webloom-check: cannot read missing.wbl: No such file or directory" ] || fail "unreadable: $(cat "$work/.err")"
printf 'WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nFile Version:1.00\r\nx\r\nT\r\n\r\n\r\nseven\r\n' >"$work/count.wbl"
expect 1 "$checker" count.wbl
[ "$(cat "$work/.err")" = "webloom-check: count.wbl: 'seven' is not a valid integer value. Line 7 should give the number of lines of the next object." ] || fail "bad count: $(cat "$work/.err")"

# Files checked in parallel give the same findings, messages and exit
# status, in the order of the files, as one at a time.
jobfiles=()
for i in $(seq 1 6); do
    jobfiles+=("$broken" "$source"/examples/*.wbl untitled.wbl)
    [ "$i" -eq 2 ] && jobfiles+=(missing.wbl count.wbl)
done
for format in text json; do
    expect 1 "$checker" --format=$format -j 1 "${jobfiles[@]}"
    cp "$work/.out" "$work/serial.out"
    cp "$work/.err" "$work/serial.err"
    expect 1 "$checker" --format=$format -j 4 "${jobfiles[@]}"
    cmp -s "$work/.out" "$work/serial.out" || fail "-j 4 ($format) findings differ from -j 1"
    cmp -s "$work/.err" "$work/serial.err" || fail "-j 4 ($format) messages differ from -j 1: $(cat "$work/.err")"
done
[ "$(wc -l <"$work/serial.err")" -eq 2 ] || fail "-j 1 messages: $(cat "$work/serial.err")"
expect 2 "$checker" -j 0 index.wbl
grep -qs "bad number of jobs 0" "$work/.err" || fail "-j 0 is not refused: $(cat "$work/.err")"

# A folder is a site: every page in it and below, the same findings as for
# the files, then the pages that no other page links to (info, which fails
# no check), the entry page apart.
expect 1 "$checker" "$broken" >/dev/null
sed "s|^$broken:|examples/broken/broken.wbl:|" "$work/.out" >"$work/broken.out"
cp -r "$source/examples" "$work/examples"
expect 1 "$checker" examples
{ cat "$work/broken.out"; echo "examples/broken/broken.wbl:4: info: no other page of the site links to this page [page-unreachable]"; } |
    cmp -s - "$work/.out" || fail "site check: $(cat "$work/.out")"
rm -r "$work/examples/broken"
ln -s ../examples "$work/examples/loop"
expect 0 "$checker" --werror examples/
[ -s "$work/.out" ] && fail "clean site: $(cat "$work/.out")"
cp "$work/examples/form.wbl" "$work/examples/start.wbl"
expect 0 "$checker" --werror --format=json examples
grep -q '"file": "examples/start.wbl", "line": 4, "level": "info", "id": "page-unreachable"' "$work/.out" ||
    fail "a page nothing links to: $(cat "$work/.out")"
[ "$(grep -c '"id": ' "$work/.out")" -eq 1 ] || fail "a page nothing links to: $(cat "$work/.out")"
printf 'entry=start.wbl\n' >"$work/examples/.webloom-site"
expect 0 "$checker" examples
[ -s "$work/.out" ] && fail "the entry page named in .webloom-site: $(cat "$work/.out")"
chmod 000 "$work/examples"
if [ ! -r "$work/examples" ]; then # root reads every folder
    expect 1 "$checker" examples
    grep -q "^webloom-check: The folder .*/examples/ cannot be read: Permission denied" "$work/.err" || fail "unreadable folder: $(cat "$work/.err")"
fi
chmod 755 "$work/examples"

# Bad usage.
expect 2 "$checker"
expect 2 "$checker" --bogus index.wbl
expect 2 "$checker" --format=xml index.wbl
expect 0 "$checker" --help
grep -qs "^usage: webloom-check" "$work/.out" || fail "--help prints no usage"
expect 0 "$checker" --version
[ "$(cat "$work/.out")" = "webloom-check 1.00" ] || fail "--version printed $(cat "$work/.out")"

endChecks "webloom-check: all checks passed"
