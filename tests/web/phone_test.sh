#!/usr/bin/env bash
# In headless Chromium as a phone (390 px wide, isMobile), the HTML5 output
# of every sample page (the broken one too), of some seeded random pages
# (Local and Server) and of a page of things each wider than a phone holds
# no <pre> and never scrolls sideways, unless what sticks out is a single
# picture or word wider than the screen by itself.
# Usage: phone_test.sh WEBLOOM_COMPILE PAGE_GENERATOR SOURCE_DIR
set -u
compiler=$(realpath "$1")
generator=$(realpath "$2")
source=$(realpath "$3")
web="$source/tests/web"
browser=$(command -v chromium || true)
[ -n "$browser" ] || { echo "SKIPPED: no chromium on PATH (scripts/install-packages installs it)"; exit 77; }
command -v node >/dev/null 2>&1 || { echo "SKIPPED: no node on PATH (scripts/install-packages installs it)"; exit 77; }
[ -d "$web/node_modules/playwright-core" ] ||
    { echo "SKIPPED: no playwright-core in $web/node_modules (scripts/install-packages installs it)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$web/samplepages.sh"
make_pages "$source" "$compiler" "$generator" "$work" 100 || { echo "FAIL: the pages could not be made"; exit 1; }
cp "$source"/examples/broken/*.wbl "$work/samples/" &&
    "$compiler" --html5 --local "$work"/samples/broken*.wbl || { echo "FAIL: the broken sample could not be made"; exit 1; }

# A page of what is wider than a phone by itself: a picture, a linked one,
# a 200-letter word in a heading, fields 200 columns wide, an option and a
# button caption of 200 letters, a list ten levels deep.
word=$(printf 'W%.0s' $(seq 200))
wide_page() {
    local lines=(
        "!@#1FFF" Text0 "$word"
        "!#\$NFFFM" Picture0 wide.svg wide.svg "A picture wider than a phone"
        "\$%^NFFFT" Anchor0 wide.svg wide.svg index.htm ""
        ")(%NFFF" Name "Name:" 200 80
        "()%NFFF" Notes "Notes:" 4 200
        "\$(!NFFF" Pick "Pick:" 1 "$word"
        "*%@NFFF" Steps)
    local level
    for level in $(seq 0 10); do
        lines+=("$(printf "%${level}s")Level $level $word" "")
    done
    lines+=("\`~)" Send "$word" "/cgi")
    printf 'WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nFile Version:1.00\r\nWebloom 1.00\r\nWide\r\n\r\n\r\n'
    local counts=(3 5 6 5 5 5 24 4) at=0 count line
    for count in "${counts[@]}"; do
        printf '%s\r\n' "$count"
        for line in "${lines[@]:at:count}"; do
            printf '%s\r\n' "$line"
        done
        at=$((at + count))
    done
}
wide_page >"$work/samples/wide.wbl"
printf '<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="40"/>\n' >"$work/samples/wide.svg"
"$compiler" --html5 --server "$work/samples/wide.wbl" || { echo "FAIL: the wide page could not be made"; exit 1; }

# The measure itself: a word too long for any line is let off, a box too
# wide for the screen is not.
mkdir "$work/fixtures"
head='<!DOCTYPE html><html lang="en"><head><meta name="viewport" content="width=device-width, initial-scale=1"><title>x</title></head><body>'
printf '%s<p>%0600d</p></body></html>\n' "$head" 0 >"$work/fixtures/word.htm"
printf '%s<p>A few words</p><div style="width:600px;height:1em"></div></body></html>\n' "$head" >"$work/fixtures/box.htm"
node "$web/phone_pages.mjs" "$browser" "$work/profile" "$work"/fixtures/*.htm >"$work/fixtures.out"
if [ $? -ne 1 ] || ! grep -q '^phone: 2 pages, 1 scroll sideways, 1 only by a picture or word' "$work/fixtures.out" ||
    ! grep -q 'box.htm' "$work/fixtures.out"; then
    echo "FAIL: the measure tells a long word from a wide box wrongly:"
    cat "$work/fixtures.out"
    exit 1
fi

node "$web/phone_pages.mjs" "$browser" "$work/profile" "$work"/samples/*.htm "$work"/random-local/*.htm \
    "$work"/random-server/*.htm
