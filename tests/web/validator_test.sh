#!/usr/bin/env bash
# The Nu Html Checker finds no error and no warning in the HTML5 output of
# the sample pages and of a few hundred seeded random pages (Local and
# Server). One run of the checker over all files: the JVM is slow to start.
# Usage: validator_test.sh WEBLOOM_COMPILE PAGE_GENERATOR SOURCE_DIR
set -u
compiler=$(realpath "$1")
generator=$(realpath "$2")
source=$(realpath "$3")
jar="$source/tests/web/node_modules/vnu-jar/build/dist/vnu.jar"
command -v java >/dev/null 2>&1 || { echo "SKIPPED: no java on PATH (scripts/install-packages installs it)"; exit 77; }
[ -f "$jar" ] || { echo "SKIPPED: no $jar (scripts/install-packages installs it)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$source/tests/web/samplepages.sh"
make_pages "$source" "$compiler" "$generator" "$work" 150 || { echo "FAIL: the pages could not be made"; exit 1; }

files=("$work"/samples/*.htm "$work"/random-local/*.htm "$work"/random-server/*.htm)
java -Xss8m -jar "$jar" --format gnu --also-check-css "${files[@]}" >"$work/messages" 2>&1
status=$?
if [ -s "$work/messages" ] || [ "$status" -ne 0 ]; then
    echo "FAIL: the validator has $(wc -l <"$work/messages") messages (exit status $status) on ${#files[@]} files:"
    head -n 40 "$work/messages"
    exit 1
fi
echo "validator: no messages on ${#files[@]} files"
