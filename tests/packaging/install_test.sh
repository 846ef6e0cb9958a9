#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop
# gets: the programs, which work from there, the desktop entry, the page
# file type, the icon at every size, a compressed man page per program and
# the package's copyright file and changelog.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR PROGRAM...
set -u
build=$(realpath "$1")
source=$(realpath "$2")
shift 2
programs=("$@")
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"
root=$work/root
prefix=/usr/local

if ! DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
usr=$root$prefix

for program in "${programs[@]}"; do
    [ -x "$usr/bin/$program" ] || fail "$program not installed in bin"
    page=$usr/share/man/man1/$program.1.gz
    if [ ! -f "$page" ]; then
        fail "no man page for $program"
    elif command -v man >/dev/null; then
        warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$program.1: $warnings"
    fi
    "$usr/bin/$program" --version >"$work/version" 2>&1 || fail "$program --version failed"
    grep -q "^$program " "$work/version" || fail "$program --version printed: $(cat "$work/version")"
done

# The README's examples run from the installed tools.
cp "$source"/examples/*.wbl "$source"/examples/*.gif "$work/" 2>/dev/null
page=$(ls "$work"/*.wbl | head -n 1)
if [ -x "$usr/bin/webloom-compile" ]; then
    "$usr/bin/webloom-compile" --local "$work"/*.wbl || fail "installed webloom-compile failed"
    [ -s "${page%.wbl}.htm" ] || fail "installed webloom-compile wrote no HTML"
fi
if [ -x "$usr/bin/webloom-render" ]; then
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$usr/bin/webloom-render" "$page" out.png) ||
        fail "installed webloom-render failed"
    [ -s "$work/out.png" ] || fail "installed webloom-render wrote no picture"
fi

[ -f "$usr/share/doc/webloom/copyright" ] || fail "no copyright file"
gzip -t "$usr/share/doc/webloom/changelog.gz" 2>/dev/null || fail "no compressed changelog"

entry=$usr/share/applications/webloom.desktop
if [ ! -f "$entry" ]; then
    fail "no desktop entry"
else
    grep -qx 'Exec=webloom %F' "$entry" || fail "desktop entry does not pass the files"
    grep -qx 'MimeType=application/x-webloom-page;' "$entry" || fail "desktop entry lacks the page type"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
    fi
fi

types=$usr/share/mime/packages/webloom.xml
if [ ! -f "$types" ]; then
    fail "no shared-mime-info package"
elif command -v update-mime-database >/dev/null; then
    mkdir -p "$work/mime/packages"
    cp "$types" "$work/mime/packages/"
    update-mime-database "$work/mime" || fail "update-mime-database rejects the type"
    grep -q 'application/x-webloom-page:\*\.wbl' "$work/mime/globs2" || fail "no *.wbl glob"
    grep -aq 'WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01' "$work/mime/magic" || fail "no magic rule on the mark"
fi

# PNG width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -j16 -N8 -tu1 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 22 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/webloom.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
    else
        [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "${size}x${size} icon is $(png_size "$icon")"
    fi
done

endChecks "install: all checks passed"
