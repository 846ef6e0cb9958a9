#!/usr/bin/env bash
# End-to-end test of webloom-check --spelling on a tiny dictionary made
# here (DICPATH), so that nothing hangs on the installed ones: misspelt
# words as info findings in text and JSON, the personal word list, and a
# language without a dictionary.
# Usage: check_spelling_test.sh WEBLOOM_CHECK
set -u
checker=$(realpath "$1")
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"

mkdir -p "$work/dicts" "$work/data"
printf 'SET UTF-8\nTRY esianrtolcdugmphbyfvkw\n' >"$work/dicts/xx_YY.aff"
printf '5\nhello\nworld\nthe\nnews\nlink\n' >"$work/dicts/xx_YY.dic"
printf '%s\r\n' WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01 'File Version:1.00' 'Webloom 1.00' 'Wrold news' '' '' \
    3 LAB1FFF Topp hello 5 '!@#2FFF' Intro 'hello wrold' 'the <b>wrold</b> <a href="page.wbl">lnik</a> 42x' \
    >"$work/page.wbl"
export DICPATH="$work/dicts" XDG_DATA_HOME="$work/data"

expect 0 "$checker" --spelling --lang=xx page.wbl
[ "$(cat "$work/.out")" = "page.wbl:11: info: Text \"Intro\": the word \"wrold\" is not in the dictionary (perhaps world) [spelling]
page.wbl:11: info: Text \"Intro\": the word \"lnik\" is not in the dictionary (perhaps link) [spelling]" ] ||
    fail "text report: $(cat "$work/.out")"
expect 0 "$checker" --spelling --lang=xx --format=json page.wbl
grep -q '"id": "spelling", .*"word": "wrold", "suggestions": \["world"\]}' "$work/.out" || fail "JSON: $(cat "$work/.out")"
# Without --spelling no word is looked at.
expect 0 "$checker" --lang=xx page.wbl
[ -s "$work/.out" ] && fail "spelling without --spelling: $(cat "$work/.out")"
# The personal word list is taken as spelt right.
mkdir -p "$work/data/webloom"
printf 'wrold\n' >"$work/data/webloom/words"
expect 0 "$checker" --spelling --lang=xx page.wbl
grep -q wrold "$work/.out" && fail "a personal word was reported: $(cat "$work/.out")"
grep -q lnik "$work/.out" || fail "lnik not reported with a personal list"
# No dictionary: the other checks still run, and the status says so.
expect 1 "$checker" --spelling --lang=zz page.wbl
grep -qx 'webloom-check: No spelling dictionary is installed for the language zz.' "$work/.err" ||
    fail "no dictionary: $(cat "$work/.err")"
# A damaged dictionary is a message, never a crash.
printf 'garbage\n' >"$work/dicts/xx_YY.dic"
expect 1 "$checker" --spelling --lang=xx page.wbl
grep -q 'is damaged' "$work/.err" || fail "damaged dictionary: $(cat "$work/.err")"

endChecks "webloom-check --spelling: all checks passed"
