# What the shell tests share, sourced after they have read their arguments:
# a work folder removed at exit (read-only files in it too), a count of
# failed checks, and the end that turns the count into the exit status.

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS COMMAND...: runs COMMAND from the work folder, keeps its output
# in $work/.out and $work/.err.
expect() {
    local wanted=$1
    shift
    (cd "$work" && "$@" >"$work/.out" 2>"$work/.err")
    local got=$?
    [ "$got" -eq "$wanted" ] || fail "$* exited $got, wanted $wanted; stderr: $(cat "$work/.err")"
}

# endChecks MESSAGE: exits 1 after counting the failures, or says MESSAGE.
endChecks() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failure(s)"
        exit 1
    fi
    echo "$1"
}
