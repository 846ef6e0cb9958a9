#!/usr/bin/env bash
# Starts the editor with the browser preview restored from its profile and a
# page to reopen, closes the About box, waits until the browser engine runs,
# quits by File > Exit and checks that the editor ended cleanly: exit status
# 0, the page recorded again, and no sanitizer report. Runs under an X server
# (withxserver.sh) and needs xdotool; exits 77 (skipped) without it.
# $LSAN_SUPPRESSIONS names the suppression files (":" between them);
# $WEBLOOM_ASAN_RUNTIME is the sanitizer's runtime library in a sanitizer build.
# Usage: previewrestored_test.sh EDITOR PAGE
set -uo pipefail
editor=$1
page=$2
command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }

work=$(mktemp -d)
editor_pid=
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  tail -n 80 "$work/editor.log"
  exit 1
}

cp "$page" "$work/index.wbl"
printf '[Webloom]\r\nBrowser Preview=1\r\nNumber of Files=1\r\nOpenFile1=%s\r\n' "$work/index.wbl" >"$work/Webloom.ini"
: >"$work/lsan.supp"
IFS=: read -ra suppressions <<<"${LSAN_SUPPRESSIONS:-}"
for file in "${suppressions[@]}"; do
  cat "$file" >>"$work/lsan.supp"
done

export WEBLOOM_PROFILE="$work/Webloom.ini" WEBLOOM_RECOVERY="$work/recovery" HOME="$work" \
  XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}new_delete_type_mismatch=0"
export LSAN_OPTIONS="suppressions=$work/lsan.supp"
preload=
if [ -n "${WEBLOOM_ASAN_RUNTIME:-}" ]; then
  # Mesa's software GL driver is unloaded when the display closes, and what it
  # still holds then shows as a leak in an unknown module. Kept loaded to the
  # end, it is not. The sanitizer's runtime has to come first.
  driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)
  [ -n "$driver" ] && preload="$WEBLOOM_ASAN_RUNTIME:$driver"
fi
LD_PRELOAD="$preload" "$editor" >"$work/editor.log" 2>&1 &
editor_pid=$!

running() { kill -0 "$editor_pid" 2>/dev/null; }
window() { timeout 60 xdotool search --sync --name "$1" 2>/dev/null | head -n 1; }

main=$(window '^Webloom 1\.00')
[ -n "$main" ] || fail "the main window did not come up"
# Without a window manager nothing activates the window; focusing it does.
xdotool windowfocus --sync "$main"
about=$(window '^About Webloom$')
[ -n "$about" ] || fail "the About box did not come up"
xdotool windowfocus --sync "$about" key Return

# The browser engine runs in helper processes of the editor.
for _ in $(seq 600); do
  running || break
  pgrep -P "$editor_pid" >/dev/null && break
  sleep 0.1
done
running || fail "the editor ended on its own"
pgrep -P "$editor_pid" >/dev/null || fail "the browser engine did not start"
sleep 2 # the page reaches the preview
running || fail "the editor ended on its own"

main=$(xdotool search --name '^Webloom 1\.00' | head -n 1)
xdotool windowfocus --sync "$main" key alt+f
sleep 0.5
xdotool key x
for _ in $(seq 600); do
  running || break
  sleep 0.1
done
running && fail "File > Exit did not end the editor"
wait "$editor_pid"
status=$?
editor_pid=

grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$work/editor.log" && fail "a sanitizer report"
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q "^OpenFile1=$work/index.wbl" "$work/Webloom.ini" || fail "the reopened page was not recorded at exit"
echo "The editor started with the browser preview restored and ended cleanly."
