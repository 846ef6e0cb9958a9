#!/usr/bin/env bash
# Kills webloom-site with SIGKILL at random moments of a rename that rewrites
# a few hundred links, then lets the next run finish what the kill left:
# afterwards every link of the site is all old or all new, no journal is
# left, and webloom-check finds what it found before, no more.
# Usage: site_rename_kill_test.sh WEBLOOM_SITE WEBLOOM_CHECK SOURCE_DIR KILLS
set -u
site_tool=$(realpath "$1")
checker=$(realpath "$2")
source=$(realpath "$3")
kills=$4
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"

# The sample site with forty more pages that link to news.htm three times each.
mkdir "$work/fixture"
cp "$source"/examples/*.wbl "$source"/examples/*.gif "$work/fixture/"
for i in $(seq 1 40); do cp "$work/fixture/index.wbl" "$work/fixture/copy$i.wbl"; done
links=$(cat "$work/fixture"/*.wbl | grep -c '^news\.htm')
cp -r "$work/fixture" "$work/site"
"$checker" --html5 "$work/site" >"$work/old.check" 2>&1
sed 's/news\.wbl/latest.wbl/' "$work/old.check" >"$work/new.check"
rm -rf "$work/site"

# How long a whole rename takes, so that the kills fall inside one.
cp -r "$work/fixture" "$work/site"
start=$(date +%s%N)
"$site_tool" --site="$work/site" rename "$work/site/news.wbl" "$work/site/latest.wbl" >/dev/null || fail "rename"
span_us=$((($(date +%s%N) - start) / 1000 + 1000))
rm -rf "$work/site"

interrupted=0
for round in $(seq 1 "$kills"); do
    cp -r "$work/fixture" "$work/site"
    "$site_tool" --site="$work/site" rename "$work/site/news.wbl" "$work/site/latest.wbl" >/dev/null 2>&1 &
    pid=$!
    delay_us=$(((RANDOM * 32768 + RANDOM) % span_us))
    sleep "$(printf '%d.%06d' $((delay_us / 1000000)) $((delay_us % 1000000)))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -e "$work/site/.webloom-rename-journal" ] && interrupted=$((interrupted + 1))
    "$site_tool" --site="$work/site" finish >/dev/null 2>"$work/.err" || fail "round $round: finish: $(cat "$work/.err")"

    old=$(cat "$work/site"/*.wbl | grep -c '^news\.htm')
    new=$(cat "$work/site"/*.wbl | grep -c '^latest\.htm')
    if [ -e "$work/site/news.wbl" ]; then
        [ ! -e "$work/site/latest.wbl" ] && [ "$old" -eq "$links" ] && [ "$new" -eq 0 ] ||
            fail "round $round: old name, $old old and $new new links"
        wanted=old
    else
        [ -e "$work/site/latest.wbl" ] && [ "$new" -eq "$links" ] && [ "$old" -eq 0 ] ||
            fail "round $round: new name, $old old and $new new links"
        wanted=new
    fi
    "$checker" --html5 "$work/site" >"$work/site.check" 2>&1
    cmp -s "$work/$wanted.check" "$work/site.check" || fail "round $round: check: $(diff "$work/$wanted.check" "$work/site.check")"
    [ -e "$work/site/.webloom-rename-journal" ] && fail "round $round: a journal is left"
    leftovers=$(find "$work/site" -name '.webloom-[0-9]*' | wc -l)
    [ "$leftovers" -eq 0 ] || fail "round $round: $leftovers temporary files left"
    rm -rf "$work/site"
done
echo "$kills kills over a rename of ${span_us} us; $interrupted left a journal that the next run finished"
endChecks "webloom-site kill loop: every link all old or all new"
