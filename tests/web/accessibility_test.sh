#!/usr/bin/env bash
# axe-core in headless Chromium finds no violation of any of its rules but
# target-size (only counted) in the HTML5 output of the sample pages and
# some seeded random pages, each shown in standards mode; a field without a
# name only where webloom-check --html5 tells the author it has no prompt.
# Usage: accessibility_test.sh WEBLOOM_COMPILE PAGE_GENERATOR SOURCE_DIR WEBLOOM_CHECK
set -u
compiler=$(realpath "$1")
generator=$(realpath "$2")
source=$(realpath "$3")
checker=$(realpath "$4")
web="$source/tests/web"
browser=$(command -v chromium || true)
[ -n "$browser" ] || { echo "SKIPPED: no chromium on PATH (scripts/install-packages installs it)"; exit 77; }
command -v node >/dev/null 2>&1 || { echo "SKIPPED: no node on PATH (scripts/install-packages installs it)"; exit 77; }
[ -d "$web/node_modules/axe-core" ] && [ -d "$web/node_modules/playwright-core" ] ||
    { echo "SKIPPED: no axe-core or playwright-core in $web/node_modules (scripts/install-packages installs them)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$web/samplepages.sh"
make_pages "$source" "$compiler" "$generator" "$work" 20 || { echo "FAIL: the pages could not be made"; exit 1; }

# The checker exits 1 when a page has an error; its findings are still whole.
"$checker" --html5 --format=json "$work"/random-local/*.wbl "$work"/random-server/*.wbl >"$work/findings.json"
[ $? -le 1 ] || { echo "FAIL: webloom-check could not check the pages"; exit 1; }

node "$web/axe_pages.mjs" "$browser" "$work/profile" --findings "$work/findings.json" "$work"/samples/*.htm \
    "$work"/random-local/*.htm "$work"/random-server/*.htm
