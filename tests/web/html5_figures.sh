#!/usr/bin/env bash
# Prints the figures of the HTML5 output on the sample pages and on seeded
# random pages (Local with a page language, Server): Text objects written
# as preformatted text (a pre element or class), captions beside their
# pictures, the validator's messages, axe's violations per rule (target-size
# counted apart; with WEBLOOM_CHECK, the total without the fields it reports
# as field-without-prompt), pages that scroll
# sideways on a 390 px phone (even where a picture or a word alone is
# wider), lists with a skipped level numbered unlike their legacy form, and
# the objects whose top lies more than 4 px from the page window's at
# 800 px. Measures, never fails on a figure: the tests that require them are
# the validator, accessibility, phone-width and draw-compare tests.
# Usage: html5_figures.sh WEBLOOM_COMPILE PAGE_GENERATOR LAYOUT_PROBE SOURCE_DIR [RANDOM_PAGES [WEBLOOM_CHECK]]
set -u
compiler=$(realpath "$1")
generator=$(realpath "$2")
probe=$(realpath "$3")
source=$(realpath "$4")
count=${5:-50}
checker=${6:+$(realpath "$6")}
web="$source/tests/web"
jar="$web/node_modules/vnu-jar/build/dist/vnu.jar"
browser=$(command -v chromium || true)
[ -n "$browser" ] && command -v node >/dev/null 2>&1 && command -v java >/dev/null 2>&1 &&
    [ -f "$jar" ] && [ -d "$web/node_modules/axe-core" ] && [ -d "$web/node_modules/playwright-core" ] ||
    { echo "SKIPPED: chromium, node, java, vnu-jar, axe-core or playwright-core missing (scripts/install-packages installs them)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$web/samplepages.sh"
make_pages "$source" "$compiler" "$generator" "$work" "$count" >/dev/null || { echo "FAIL: the pages could not be made"; exit 1; }
sets=(samples random-local random-server)
# As make_pages compiles each set.
declare -A options=([samples]="--local" [random-local]="--local --lang=de-CH" [random-server]="--server")

for set in "${sets[@]}"; do
    folder="$work/$set"
    # The probe's files go beside a copy of the set, with the samples'
    # pictures, so that a random page's relative picture names find some.
    cp -r "$folder" "$work/probed-$set"
    cp -n "$source"/examples/*.gif "$source"/docs/picture.gif "$work/probed-$set/"
    # shellcheck disable=SC2086
    probe_pages "$probe" 800 "$work/$set.list" "$work/probed-$set" ${options[$set]} ||
        { echo "FAIL: the probe failed"; exit 1; }
    # A Text object as preformatted text: a pre element, or a heading of class "pre".
    cat "$folder"/*.htm | grep -o '<pre[ >]\|class="pre[ "]' | wc -l >"$work/$set.pre"
    java -Xss8m -jar "$jar" --format gnu --also-check-css "$folder"/*.htm >"$work/$set.vnu" 2>&1
    findings=()
    if [ -n "$checker" ]; then
        # shellcheck disable=SC2086
        "$checker" --html5 ${options[$set]} --format=json "$folder"/*.wbl >"$work/$set.json"
        findings=(--findings "$work/$set.json")
    fi
    node "$web/axe_pages.mjs" "$browser" "$work/profile" "${findings[@]}" "$folder"/*.htm >"$work/$set.axe" 2>&1
    node "$web/draw_pages.mjs" "$browser" 800 4 "$work/$set.list" >"$work/$set.draw" 2>&1
done

figure() { # figure SET NAME: a "draw NAME: N" figure of the set
    sed -n "s/^draw $2: //p" "$work/$1.draw"
}
row() { printf '%-46s' "$1"; shift; printf ' %14s' "$@"; echo; }

row "figure (800 px unless said)" "${sets[@]}"
row "pages" $(for s in "${sets[@]}"; do figure "$s" pages; done)
row "Text objects as <pre> or class pre" $(for s in "${sets[@]}"; do cat "$work/$s.pre"; done)
row "captions beside their picture / found" $(for s in "${sets[@]}"; do echo "$(figure "$s" captionsBeside)/$(figure "$s" captions)"; done)
row "validator messages" $(for s in "${sets[@]}"; do wc -l <"$work/$s.vnu"; done)
rules=$(cat "$work"/*.axe | sed -n 's/^axe rule \([^:]*\):.*/\1/p' | sort -u)
for rule in $rules; do
    row "axe $rule nodes (pages)" $(for s in "${sets[@]}"; do
        line=$(grep "^axe rule $rule:" "$work/$s.axe")
        if [ -n "$line" ]; then echo "$line" | sed 's/^[^:]*: \([0-9]*\) nodes on \([0-9]*\) pages.*/\1(\2)/'; else echo 0; fi
    done)
done
[ -n "$rules" ] || row "axe violations" 0 0 0
row "axe violations failing the test" $(for s in "${sets[@]}"; do sed -n 's/^axe: .*, \([0-9]*\) violations$/\1/p' "$work/$s.axe"; done)
row "sideways scroll at 390 px (pages)" $(for s in "${sets[@]}"; do figure "$s" scrollingAt390; done)
row "skipped-level lists numbered unlike legacy" $(for s in "${sets[@]}"; do echo "$(figure "$s" skippedLevelListsDiffering)/$(figure "$s" skippedLevelLists)"; done)
row "lists marked unlike legacy" $(for s in "${sets[@]}"; do echo "$(figure "$s" listsDiffering)/$(figure "$s" lists)"; done)
row "tops out of 4 px of the page window's" $(for s in "${sets[@]}"; do echo "$(figure "$s" outOfTolerance)/$(figure "$s" measured)"; done)
row "largest top offset (px)" $(for s in "${sets[@]}"; do figure "$s" largestOffset; done)
