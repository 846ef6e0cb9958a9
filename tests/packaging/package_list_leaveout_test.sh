#!/usr/bin/env bash
# The package-list test must notice a package the build needs: with PACKAGE
# left out of the list it fails and names PACKAGE.
# Usage: package_list_leaveout_test.sh PACKAGE INSTALL_PACKAGES CMAKE_CACHE USED_LIST
set -u
left_out=$1
installer=$(realpath "$2")
shift 2
command -v dpkg-query >/dev/null || { echo "SKIPPED: not a Debian system (no dpkg-query)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A list like the real one without PACKAGE: it answers --list only.
cat >"$work/install-packages" <<SCRIPT
#!/usr/bin/env bash
bash "$installer" --list | grep -vx "$left_out"
SCRIPT
bash "$installer" --list | grep -qx "$left_out" || { echo "FAIL: $left_out is not in $installer"; exit 1; }

bash "$(dirname "$0")/package_list_test.sh" "$work/install-packages" "$@" >"$work/out" 2>&1
status=$?
cat "$work/out"
if [ "$status" -ne 1 ]; then
    echo "FAIL: without $left_out the package-list test exited $status, wanted 1"
    exit 1
fi
if ! grep -q "^FAIL: package $left_out is missing from install-packages: it provides /" "$work/out"; then
    echo "FAIL: without $left_out the package-list test does not name it"
    exit 1
fi
echo "package list: without $left_out it fails and names it"
