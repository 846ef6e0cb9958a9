#!/usr/bin/env bash
# The HTML5 form of the sample pages and of seeded random pages, drawn in
# headless Chromium 800 pixels wide, against the page window of that width
# with the HTML5 output on: every list shows the marks and numbers its
# legacy form shows. Each object's top is measured against the page
# window's and reported with the tolerance (4 px: Qt's and Chromium's
# rounding of the same font); it is not yet required, as the page window's
# HTML5 look and the browser's still stack most kinds differently.
# Usage: draw_compare_test.sh WEBLOOM_COMPILE PAGE_GENERATOR LAYOUT_PROBE SOURCE_DIR
set -u
compiler=$(realpath "$1")
generator=$(realpath "$2")
probe=$(realpath "$3")
source=$(realpath "$4")
web="$source/tests/web"
browser=$(command -v chromium || true)
[ -n "$browser" ] || { echo "SKIPPED: no chromium on PATH (scripts/install-packages installs it)"; exit 77; }
command -v node >/dev/null 2>&1 || { echo "SKIPPED: no node on PATH (scripts/install-packages installs it)"; exit 77; }
[ -d "$web/node_modules/playwright-core" ] ||
    { echo "SKIPPED: no playwright-core in $web/node_modules (scripts/install-packages installs it)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$web/samplepages.sh"
make_pages "$source" "$compiler" "$generator" "$work" 30 || { echo "FAIL: the pages could not be made"; exit 1; }
list="$work/list"
{ probe_pages "$probe" 800 "$list" "$work/samples" &&
    probe_pages "$probe" 800 "$list" "$work/random-local" --lang=de-CH &&
    probe_pages "$probe" 800 "$list" "$work/random-server" --server; } ||
    { echo "FAIL: the probe could not lay out the pages"; exit 1; }

node "$web/draw_pages.mjs" "$browser" 800 4 "$list"
