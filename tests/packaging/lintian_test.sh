#!/usr/bin/env bash
# Makes the Debian package from the build, in a temporary folder, and has
# lintian look at it: an error fails, warnings are shown.
# Usage: lintian_test.sh BUILD_DIR
set -u
build=$(realpath "$1")
if ! command -v lintian >/dev/null || ! command -v dpkg-deb >/dev/null; then
    echo "lintian or dpkg-deb is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
package=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$package" ] || { echo "FAIL: cpack made no package"; exit 1; }

# lintian's own note about running as root is not about the package.
lintian "$package" 2>&1 | grep -v '^running with root privileges' | tee "$work/lintian.log"
if grep -q '^E: ' "$work/lintian.log"; then
    echo "FAIL: lintian reports errors on $(basename "$package")"
    exit 1
fi
echo "lintian: no errors"
