#!/usr/bin/env bash
# End-to-end test of webloom-site on a copy of the sample site: a rename
# leaves webloom-check with nothing to find, undo brings every byte back,
# and what cannot be done is refused with a message and changes nothing.
# Usage: site_tool_test.sh WEBLOOM_SITE WEBLOOM_CHECK SOURCE_DIR
set -u
site_tool=$(realpath "$1")
checker=$(realpath "$2")
source=$(realpath "$3")
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"

cp -r "$source/examples" "$work/site"
printf '<html>news</html>' >"$work/site/news.htm"
cp -r "$work/site" "$work/before"
same() { diff -r -x '.webloom-*' "$work/before" "$work/site" >/dev/null; }

expect 0 "$site_tool" --site=site rename --dry-run site/news.wbl site/latest.wbl
same || fail "--dry-run changed the site"
head -n 1 "$work/.out" | grep -qx 'Would rename news.wbl to latest.wbl (and news.htm to latest.htm): 3 links in 1 page' ||
    fail "--dry-run: $(cat "$work/.out")"
grep -qx '  index.wbl:32: news.htm -> latest.htm' "$work/.out" || fail "--dry-run lists no change: $(cat "$work/.out")"

(cd "$work/site" && "$site_tool" rename news.wbl latest.wbl >"$work/.out" 2>"$work/.err") || fail "rename: $(cat "$work/.err")"
head -n 1 "$work/.out" | grep -qx 'Renamed news.wbl to latest.wbl (and news.htm to latest.htm): 3 links in 1 page' ||
    fail "rename: $(cat "$work/.out")"
[ -f "$work/site/latest.wbl" ] && [ -f "$work/site/latest.htm" ] && [ ! -e "$work/site/news.wbl" ] || fail "names after rename"
expect 0 "$checker" --werror --html5 site/index.wbl site/latest.wbl site/form.wbl
[ -s "$work/.out" ] && fail "findings after rename: $(cat "$work/.out")"
grep -q 'news\.htm' "$work/site/index.wbl" && fail "index.wbl still links to news.htm"

expect 0 "$site_tool" --site=site undo
head -n 1 "$work/.out" | grep -qx 'Undid the rename of news.wbl to latest.wbl (and news.htm to latest.htm): 3 links in 1 page' ||
    fail "undo: $(cat "$work/.out")"
same || fail "undo did not bring the site back"
expect 0 "$checker" --werror --html5 site/index.wbl site/news.wbl site/form.wbl
expect 1 "$site_tool" --site=site undo
[ "$(cat "$work/.err")" = "webloom-site: There is no rename to undo in $work/site/" ] || fail "second undo: $(cat "$work/.err")"

# A move into a folder of the site, as mv moves: the page's own links follow.
expect 0 "$site_tool" --site=site rename site/form.wbl site/broken
grep -q '^  broken/form.wbl:.*index.htm -> ../index.htm$' "$work/.out" || fail "move into a folder: $(cat "$work/.out")"
expect 0 "$checker" --werror site/index.wbl site/news.wbl site/broken/form.wbl
expect 0 "$site_tool" --site=site undo
same || fail "undo of the move"

# Refusals: a message, exit status 1, nothing changed.
while IFS='|' read -r from to message; do
    expect 1 "$site_tool" --site=site rename "$from" "$to"
    [ "$(cat "$work/.err")" = "webloom-site: $message" ] || fail "$from -> $to: $(cat "$work/.err")"
    same || fail "$from -> $to changed the site"
done <<EOT
site/news.wbl|site/index.wbl|$work/site/index.wbl already exists
site/news.wbl|site/news.txt|A page's name must end in ".wbl"
site/news.wbl|news.wbl|$work/news.wbl lies outside the site $work/site/; a rename keeps every file inside it
site/gone.wbl|site/back.wbl|$work/site/gone.wbl does not exist
site/news.wbl|site/nowhere/news.wbl|The folder $work/site/nowhere/ does not exist
EOT

# Replace: a dry run lists and changes nothing; a replace changes every hit
# and the checker finds what it found before, no more.
(cd "$work" && "$checker" --html5 site >"$work/check-before" 2>&1)
expect 0 "$site_tool" replace --dry-run --whole-words --match-case page sheet site
same || fail "replace --dry-run changed the site"
head -n 1 "$work/.out" | grep -qx 'Would replace 8 hits in 3 pages' || fail "replace --dry-run: $(cat "$work/.out")"
grep -qx '  index.wbl:35: Contents: "On this page" -> "On this sheet"' "$work/.out" ||
    fail "replace --dry-run lists no hit: $(cat "$work/.out")"
expect 0 "$site_tool" replace --whole-words --match-case page sheet site
head -n 1 "$work/.out" | grep -qx 'Replaced 8 hits in 3 pages' || fail "replace: $(cat "$work/.out")"
grep -q 'On this sheet' "$work/site/index.wbl" || fail "replace left index.wbl as it was"
(cd "$work" && "$checker" --html5 site >"$work/check-after" 2>&1)
diff "$work/check-before" "$work/check-after" >/dev/null || fail "the checker finds more after replace: $(diff "$work/check-before" "$work/check-after")"
expect 0 "$site_tool" replace --regex 'sh(ee)t' 'p$1p' site
head -n 1 "$work/.out" | grep -qx 'Replaced 8 hits in 3 pages' || fail "replace --regex: $(cat "$work/.out")"
grep -q 'On this peep' "$work/site/index.wbl" || fail "replace --regex wrote no groups"
expect 0 "$site_tool" replace --match-case peep page site
same || fail "replacing back did not bring the site back"
expect 0 "$site_tool" replace --match-case 'no such words here' x site
[ "$(cat "$work/.out")" = "No hits" ] || fail "replace without hits: $(cat "$work/.out")"

# Replace refusals: a message, exit status 1, nothing changed.
expect 1 "$site_tool" replace --regex 'a(b' x site
[ "$(cat "$work/.err")" = "webloom-site: The regular expression is not valid: missing closing parenthesis at character 4." ] ||
    fail "bad expression: $(cat "$work/.err")"
expect 1 "$site_tool" replace Welcome "$(printf '%0250d' 0)" site
grep -q 'longer than the 255 characters a page file keeps' "$work/.err" || fail "long line: $(cat "$work/.err")"
expect 1 "$site_tool" replace Welcome "$(printf 'a\nb')" site
expect 1 "$site_tool" replace Welcome "$(printf 'a\rb')" site
same || fail "a refused replace changed the site"
expect 2 "$site_tool" replace page
expect 2 "$site_tool" --regex undo

# Bad usage.
expect 2 "$site_tool"
expect 2 "$site_tool" rename news.wbl
expect 2 "$site_tool" --bogus undo
expect 2 "$site_tool" --dry-run undo
expect 1 "$site_tool" --site=nowhere undo
expect 0 "$site_tool" --help
grep -qs "^usage: webloom-site" "$work/.out" || fail "--help prints no usage"

endChecks "webloom-site: all checks passed"
