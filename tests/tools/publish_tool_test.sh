#!/usr/bin/env bash
# webloom-publish from the command line: the dry run's listing, a publish to
# a folder and the changed-only one after it, and an exit status for each
# outcome: published, refused, bad usage, failed.
# Usage: publish_tool_test.sh WEBLOOM_PUBLISH SOURCE_DIR
set -u
publish=$1
source=$2
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"
chmod 700 "$work"

site=$work/site
target=$work/www
mkdir -p "$site" "$target"
cp "$source"/examples/index.wbl "$source"/examples/news.wbl "$source"/examples/form.wbl "$source"/examples/*.gif "$site/"
# A page whose name has a space and a non-ASCII letter.
sed 's/^Webloom news\r$/Caf\xc3\xa9 news\r/' "$site/news.wbl" >"$site/caf$(printf '\xc3\xa9') news.wbl"

expect 0 "$publish" --dry-run "$site" "$target"
grep -qx 'upload logo.gif (2.2 kB)' "$work/.out" || fail "dry run lists no logo.gif: $(cat "$work/.out")"
grep -q "^upload caf$(printf '\xc3\xa9') news.htm " "$work/.out" || fail "dry run lists no page with a non-ASCII name"
tail -n 1 "$work/.out" | grep -qx '7 files to upload (.*), 0 to delete, 0 unchanged' || fail "dry run summary: $(tail -n 1 "$work/.out")"
[ -z "$(ls -A "$target")" ] || fail "the dry run sent files"
# Pictures come before the pages that use them.
[ "$(grep -n '^upload logo.gif' "$work/.out" | cut -d: -f1)" -lt "$(grep -n '^upload index.htm' "$work/.out" | cut -d: -f1)" ] ||
    fail "index.htm is listed before its picture"

expect 0 "$publish" "$site" "$target"
grep -qx "Published 7 files (.*) to $target" "$work/.out" || fail "publish said: $(cat "$work/.out")"
cmp -s "$site/index.htm" "$target/index.htm" || fail "index.htm was not published as compiled"
[ -e "$target/index.wbl" ] && fail "a page file was published"

sed -i 's/^Webloom news\r$/Webloom latest news\r/' "$site/news.wbl"
expect 0 "$publish" --dry-run "$site" "$target"
[ "$(grep -c '^upload' "$work/.out")" -eq 1 ] && grep -q '^upload news.htm ' "$work/.out" ||
    fail "after one page changed the dry run lists: $(cat "$work/.out")"
expect 0 "$publish" "$site" "$target"
grep -qx "Published 1 file (.*) to $target" "$work/.out" || fail "changed-only publish said: $(cat "$work/.out")"

# Settings name a target; a page removed is deleted, past the limit only when raised.
printf 'target www %s\n' "$target" >"$site/.webloom-publish"
rm "$site/caf$(printf '\xc3\xa9') news."*
expect 1 "$publish" "$site" www
grep -q 'more than the limit' "$work/.err" || fail "deletion over the limit: $(cat "$work/.err")"
[ -e "$target/caf$(printf '\xc3\xa9') news.htm" ] || fail "a refused publish deleted"
expect 0 "$publish" --max-deletion-percent=50 "$site" www
grep -qx "Published 0 files (0 bytes) to $target, deleted 1" "$work/.out" || fail "deleting publish said: $(cat "$work/.out")"
[ -e "$target/caf$(printf '\xc3\xa9') news.htm" ] && fail "a page left the site but stays published"
[ -e "$target/news.htm" ] || fail "a page of the site was deleted"

expect 3 "$publish" "$site" "$work/none"
grep -q 'does not exist' "$work/.err" || fail "missing target: $(cat "$work/.err")"

# A page with errors refuses the publish until --anyway.
cp "$source"/examples/broken/broken.wbl "$site/"
expect 1 "$publish" "$site" www
grep -q 'not published: the site has' "$work/.err" || fail "refusal says: $(cat "$work/.err")"
grep -q 'broken.wbl:.*error' "$work/.out" || fail "the check's findings are not listed"
[ -e "$target/broken.htm" ] && fail "a refused publish sent a page"
expect 0 "$publish" --anyway "$site" www
[ -e "$target/broken.htm" ] || fail "--anyway did not publish"

expect 2 "$publish" "$site"
expect 2 "$publish" "$site" sftp://me:secret@host/
expect 2 "$publish" --local "$site" www

endChecks "webloom-publish publishes a folder, changed files only, and refuses and fails by its exit status"
