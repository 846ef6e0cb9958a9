#!/usr/bin/env bash
# End-to-end test of webloom-compile on a copy of the sample site.
# Usage: compile_examples_test.sh WEBLOOM_COMPILE SOURCE_DIR
set -u
compiler=$(realpath "$1")
source=$(realpath "$2")
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"

cp "$source"/examples/*.wbl "$source"/examples/*.gif "$work"/
pages=(index news form)

# The sample pages name their pictures relatively, so both outputs are the same.
for version in server local; do
    rm -f "$work"/*.htm
    expect 0 "$compiler" "--$version" index.wbl news.wbl form.wbl
    [ -s "$work/.out" ] || [ -s "$work/.err" ] && fail "--$version printed something"
    for page in "${pages[@]}"; do
        cmp -s "$work/$page.htm" "$source/tests/tools/golden/$page.html" ||
            fail "$page.htm ($version) differs from its golden file"
    done
done

# A picture with an absolute local path tells the outputs apart.
printf 'WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nFile Version:1.00\r\nx\r\nT\r\n/srv/bg.gif\r\nbg.gif\r\n' >"$work/both.wbl"
expect 0 "$compiler" --local both.wbl
grep -qs '^<BODY BACKGROUND="file:///srv/bg.gif">' "$work/both.htm" || fail "--local does not use the local path"
expect 0 "$compiler" --local --server both.wbl
grep -qs '^<BODY BACKGROUND="bg.gif">' "$work/both.htm" || fail "the last version option does not win"

# Server output is the default.
rm -f "$work"/*.htm
expect 0 "$compiler" index.wbl
cmp -s "$work/index.htm" "$source/tests/tools/golden/index.html" || fail "default output differs from its golden file"
expect 0 "$compiler" both.wbl
grep -qs '^<BODY BACKGROUND="bg.gif">' "$work/both.htm" || fail "Server output is not the default"

# A bad file is reported by name, gets no HTML file, and the others still compile.
printf 'not a page\r\n' >"$work/bad.wbl"
rm -f "$work"/*.htm
expect 1 "$compiler" bad.wbl index.wbl
[ "$(cat "$work/.err")" = "webloom-compile: The file bad.wbl is invalid! Line 1 is \"not a page\", not the line WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01 that starts a page file." ] || fail "bad file message: $(cat "$work/.err")"
[ -e "$work/bad.htm" ] && fail "an HTML file was written for an invalid page file"
[ -e "$work/index.htm" ] || fail "the good file after a bad one was not compiled"
expect 1 "$compiler" missing.wbl
[ "$(cat "$work/.err")" = "webloom-compile: cannot read missing.wbl: No such file or directory" ] ||
    fail "a missing file is not reported with the system's reason: $(cat "$work/.err")"

printf 'WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nFile Version:1.00\r\nx\r\nT\r\n\r\n\r\nabc\r\n' >"$work/count.wbl"
expect 1 "$compiler" count.wbl
[ "$(cat "$work/.err")" = "webloom-compile: count.wbl: 'abc' is not a valid integer value. Line 7 should give the number of lines of the next object." ] ||
    fail "bad count line message: $(cat "$work/.err")"
[ -e "$work/count.htm" ] && fail "an HTML file was written for a page file with a bad count line"

# The HTML file cannot be written: a folder stands in its place.
cp "$work/index.wbl" "$work/blocked.wbl"
mkdir "$work/blocked.htm"
expect 2 "$compiler" blocked.wbl
grep -qs "^webloom-compile: cannot write blocked.htm: " "$work/.err" || fail "write failure message: $(cat "$work/.err")"

# A page file named like its HTML file is not overwritten.
cp "$work/index.wbl" "$work/page.htm"
expect 2 "$compiler" page.htm
cmp -s "$work/page.htm" "$work/index.wbl" || fail "a page file was overwritten by its HTML file"

# "--" ends the options.
cp "$work/news.wbl" "$work/--local.wbl"
expect 0 "$compiler" -- --local.wbl
cmp -s "$work/--local.htm" "$source/tests/tools/golden/news.html" || fail "-- did not end the options"

# Files compiled in parallel give the same HTML files, the same messages in
# the order of the arguments and the same exit status as one at a time.
mkdir "$work/jobs"
for i in $(seq 1 12); do
    cp "$work/index.wbl" "$work/jobs/good$i.wbl"
    cp "$work/news.wbl" "$work/jobs/news$i.wbl"
done
cp "$work/bad.wbl" "$work/jobs/bad3.wbl"
cp "$work/count.wbl" "$work/jobs/count7.wbl"
jobfiles=()
for i in $(seq 1 12); do
    jobfiles+=("jobs/good$i.wbl" "jobs/news$i.wbl")
    [ "$i" -eq 3 ] && jobfiles+=("jobs/bad3.wbl" "jobs/missing$i.wbl")
    [ "$i" -eq 7 ] && jobfiles+=("jobs/count7.wbl")
done
expect 1 "$compiler" -j 1 "${jobfiles[@]}"
cp "$work/.err" "$work/serial.err"
mkdir "$work/serial"
mv "$work"/jobs/*.htm "$work/serial/"
for jobs in "-j 4" -j4; do
    # shellcheck disable=SC2086 # the option and its number are two words
    expect 1 "$compiler" $jobs "${jobfiles[@]}"
    cmp -s "$work/.err" "$work/serial.err" || fail "$jobs messages differ from -j 1: $(cat "$work/.err")"
    for page in "$work"/serial/*.htm; do
        cmp -s "$page" "$work/jobs/$(basename "$page")" || fail "$jobs gives another $(basename "$page")"
    done
    [ "$(ls "$work"/jobs/*.htm | wc -l)" -eq "$(ls "$work"/serial/*.htm | wc -l)" ] || fail "$jobs writes other HTML files"
    rm -f "$work"/jobs/*.htm
done
[ "$(wc -l <"$work/serial.err")" -eq 3 ] || fail "-j 1 messages: $(cat "$work/serial.err")"
cmp -s "$work/serial/good1.htm" "$source/tests/tools/golden/index.html" || fail "-j 1 output differs from its golden file"
expect 0 "$compiler" index.wbl -j 3 news.wbl
expect 2 "$compiler" -j 0 index.wbl
grep -qs "bad number of jobs 0" "$work/.err" || fail "-j 0 is not refused: $(cat "$work/.err")"
expect 2 "$compiler" -jx index.wbl
grep -qs "bad number of jobs x" "$work/.err" || fail "-jx is not refused: $(cat "$work/.err")"
expect 2 "$compiler" index.wbl -j
grep -qs "^usage: webloom-compile" "$work/.err" || fail "-j without a number gives no usage line"

# Usage.
expect 2 "$compiler"
grep -qs "^usage: webloom-compile" "$work/.err" || fail "no usage line without files"
expect 2 "$compiler" --bogus index.wbl
grep -qs "unknown option --bogus" "$work/.err" || fail "unknown option not named"
expect 0 "$compiler" --help
grep -qs "^usage: webloom-compile" "$work/.out" || fail "--help prints no usage"
expect 0 "$compiler" --version
[ "$(cat "$work/.out")" = "webloom-compile 1.00" ] || fail "--version printed $(cat "$work/.out")"

endChecks "webloom-compile: all checks passed"
