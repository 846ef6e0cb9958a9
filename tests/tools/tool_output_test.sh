#!/usr/bin/env bash
# What the command-line tools print can be trusted: JSON is valid UTF-8 JSON
# whatever the names, a finding is one line whatever its texts, and output
# that could not be written is an error (exit status 2), never a success.
# Usage: tool_output_test.sh WEBLOOM_CHECK WEBLOOM_COMPILE [WEBLOOM_RENDER]
set -u
checker=$(realpath "$1")
compiler=$(realpath "$2")
renderer=${3:+$(realpath "$3")}
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"

# A page whose file name holds a line feed, a forged finding and bytes that
# are not UTF-8 (a stray byte, a surrogate, an overlong slash), and whose
# picture path holds a line feed and a terminal's erase sequence.
hostile=$(printf 'site\nindex.wbl:1: error: forged [picture-missing]\xff\xed\xa0\x80\xc0\xaf.wbl')
printf 'WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nFile Version:1.00\r\nWebloom 1.00\r\nT\r\n\r\n\r\n5\r\n!#$NFFFT\r\nPicture0\r\nmissing\n\033[2J.gif\r\n\r\nWords\r\n' >"$work/$hostile"

expect 1 "$checker" -- "$hostile"
[ "$(wc -l <"$work/.out")" -eq 2 ] || fail "text: two findings took $(wc -l <"$work/.out") lines: $(cat -A "$work/.out")"
grep -q $'\033' "$work/.out" && fail "text: an escape byte reached the output"
grep -qF 'site\x0aindex.wbl:1: error: forged [picture-missing]' "$work/.out" || fail "text: the name is not escaped: $(cat -A "$work/.out")"

expect 1 "$checker" --format=json -- "$hostile"
python3 - "$work/.out" "$work/$hostile" <<'PY' || fail "json: see above"
import json, os, sys, urllib.parse
raw = open(sys.argv[1], 'rb').read()
findings = json.loads(raw.decode('utf-8'))  # strict: surrogates and overlong forms are refused
name = os.fsencode(sys.argv[2]).split(b'/')[-1]
assert len(findings) == 2, findings
for finding in findings:
    assert urllib.parse.unquote_to_bytes(finding['file_bytes']) == name, finding
    assert finding['file'] == name.decode('utf-8', 'replace'), finding
    assert 'message_bytes' not in finding, finding  # its bytes are valid UTF-8
    assert '\x1b[2J' in finding['message'], finding
PY

# Standard output on a full disk: every tool says so and exits 2.
if [ -w /dev/full ]; then
    for format in text json; do
        (cd "$work" && "$checker" --format=$format -- "$hostile" >/dev/full 2>"$work/.err")
        [ $? -eq 2 ] || fail "webloom-check --format=$format >/dev/full did not exit 2"
        grep -q 'webloom-check: cannot write standard output' "$work/.err" || fail "no message: $(cat "$work/.err")"
    done
    tools=("$checker" "$compiler")
    [ -n "$renderer" ] && tools+=("$renderer")
    for tool in "${tools[@]}"; do
        for ask in --help --version; do
            "$tool" $ask >/dev/full 2>"$work/.err"
            [ $? -eq 2 ] || fail "$(basename "$tool") $ask >/dev/full did not exit 2"
        done
    done
    if [ -n "$renderer" ]; then
        (cd "$work" && QT_QPA_PLATFORM=offscreen "$renderer" -- "$hostile" - >/dev/full 2>"$work/.err")
        [ $? -eq 2 ] || fail "webloom-render to a full standard output did not exit 2"
    fi
fi

# An HTML file that cannot be written is a failed write too.
mkdir "$work/locked"
cp "$work/$hostile" "$work/locked/page.wbl"
mkdir "$work/locked/page.htm"
expect 2 "$compiler" locked/page.wbl
grep -q '^webloom-compile: cannot write locked/page.htm' "$work/.err" || fail "compile: $(cat "$work/.err")"
# One file that cannot be read besides still gives 2.
expect 2 "$compiler" locked/page.wbl missing.wbl

endChecks "all tool output checks passed"
