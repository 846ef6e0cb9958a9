#!/usr/bin/env bash
# Runs a command under a private X server (Xvfb) of its own, with the openbox
# window manager when --window-manager comes first; the screen is
# $WEBLOOM_X_SCREEN (default 1280x1024x24). Exits 77, which CTest counts as
# skipped, when Xvfb or openbox is not installed.
# Usage: withxserver.sh [--window-manager] COMMAND [ARGUMENT...]
set -uo pipefail
manager=false
if [ "${1:-}" = --window-manager ]; then
  manager=true
  shift
fi
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
if $manager; then
  command -v openbox >/dev/null || { echo "openbox is not installed: skipped"; exit 77; }
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes a free display itself and writes its number once it is ready,
# so tests that run at the same time never meet on one.
Xvfb -displayfd 3 -screen 0 "${WEBLOOM_X_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

if $manager; then
  HOME="$work" openbox --sm-disable --startup "touch $work/managing" >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do
    [ -e "$work/managing" ] && break
    sleep 0.05
  done
  [ -e "$work/managing" ] || { cat "$work/openbox.log"; echo "openbox did not start"; exit 1; }
fi

"$@"
