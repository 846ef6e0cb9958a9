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

# Bad usage.
expect 2 "$site_tool"
expect 2 "$site_tool" rename news.wbl
expect 2 "$site_tool" --bogus undo
expect 2 "$site_tool" --dry-run undo
expect 1 "$site_tool" --site=nowhere undo
expect 0 "$site_tool" --help
grep -qs "^usage: webloom-site" "$work/.out" || fail "--help prints no usage"

endChecks "webloom-site: all checks passed"
