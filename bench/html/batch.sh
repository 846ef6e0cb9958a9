#!/usr/bin/env bash
# Times webloom-compile on a large batch of pages against copying the same
# files with cp. Usage: bench/html/batch.sh BUILD_DIR [COPIES]
set -euo pipefail
compiler=$(realpath "$1/src/tools/webloom-compile")
copies=${2:-2000}
source=$(realpath "$(dirname "$0")/../../examples")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/pages" "$work/copies"
for i in $(seq 1 "$copies"); do
    cp "$source/index.wbl" "$work/pages/page$i.wbl"
done
cd "$work/pages"
run() { local start end; start=$(date +%s.%N); "$@"; end=$(date +%s.%N); echo "$end - $start" | bc; }
for round in 1 2 3; do
    rm -f ./*.htm "$work"/copies/*
    echo "round $round: webloom-compile $(run "$compiler" ./*.wbl) s, cp $(run cp ./*.wbl "$work/copies/") s"
done
