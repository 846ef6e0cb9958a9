#!/usr/bin/env bash
# Checks that the Debian packages scripts/install-packages names bring every
# file the configured build uses: what CMake found (its cache's *_DIR,
# library and program paths, the compiler, cmake itself) and what the tests
# and scripts use besides (a list of programs and files). The package that
# owns each file must be a listed package, an essential one, or one of their
# dependencies, walked from the installed packages' own Depends and
# Pre-Depends. Offline: it asks dpkg only.
# Usage: package_list_test.sh INSTALL_PACKAGES CMAKE_CACHE USED_LIST
set -u
installer=$1
cache=$2
used_list=$3
if ! command -v dpkg-query >/dev/null; then
    echo "SKIPPED: not a Debian system (no dpkg-query)"
    exit 77
fi
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"

# Where the programs of a fresh Debian machine are; other folders on this
# machine's PATH (a user's own tools) do not count.
system_path=/usr/sbin:/usr/bin:/sbin:/bin

# --- The files the build uses, each with the reason it is needed. -----------
needs=()   # file
reasons=() # what needs it
need() {
    needs+=("$1")
    reasons+=("$2")
}

source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
build_dir=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
while IFS= read -r line; do
    name=${line%%:*}
    value=${line#*=}
    type=${line#*:}
    type=${type%%=*}
    case $name in CMAKE_INSTALL_*) continue ;; esac
    [ "$type" = INTERNAL ] && case $name in CMAKE_COMMAND | CMAKE_CPACK_COMMAND | CMAKE_CTEST_COMMAND) ;; *) continue ;; esac
    case $value in /*) ;; *) continue ;; esac
    case $value in "$source_dir" | "$source_dir"/* | "$build_dir" | "$build_dir"/*) continue ;; esac
    [ -e "$value" ] || continue
    file=$value
    # A package's configuration folder is several packages' folder; its
    # configuration file is one package's.
    if [ -d "$value" ] && [[ $name == *_DIR ]]; then
        package=${name%_DIR}
        for candidate in "$value/${package}Config.cmake" "$value/${package,,}-config.cmake"; do
            [ -f "$candidate" ] && file=$candidate && break
        done
    fi
    need "$file" "$name in the build's cache"
done < <(grep -E '^[A-Za-z0-9_.+-]+:(PATH|FILEPATH|INTERNAL)=/' "$cache")

while IFS= read -r entry; do
    entry=${entry%%#*}
    entry=$(echo "$entry" | tr -d '[:space:]')
    [ -n "$entry" ] || continue
    if [[ $entry == /* ]]; then
        matches=(${entry})
        if [ -e "${matches[0]}" ]; then
            need "${matches[0]}" "listed in $(basename "$used_list")"
        else
            fail "$entry, listed in $(basename "$used_list"), is not on this machine: add the package that provides it to $(basename "$installer") and run it"
        fi
    else
        program=$(PATH=$system_path command -v "$entry")
        if [ -n "$program" ]; then
            need "$program" "the program $entry, listed in $(basename "$used_list")"
        else
            fail "the program $entry, listed in $(basename "$used_list"), is not installed: add the package that provides it to $(basename "$installer") and run it"
        fi
    fi
done <"$used_list"

# --- Which package owns each file. -------------------------------------------
# dpkg knows a file by the path its package ships it under: follow the links
# one step at a time (/usr/bin/c++ -> /etc/alternatives/c++ -> /usr/bin/g++),
# and try both sides of the merged /usr (/lib/x.so is /usr/lib/x.so).
candidates_of() {
    local path=$1 step=0
    while [ -n "$path" ] && [ $step -lt 20 ]; do
        echo "$path"
        case $path in
        /usr/bin/* | /usr/sbin/* | /usr/lib/* | /usr/lib32/* | /usr/lib64/* | /usr/libx32/*) echo "${path#/usr}" ;;
        /bin/* | /sbin/* | /lib/* | /lib32/* | /lib64/* | /libx32/*) echo "/usr$path" ;;
        esac
        [ -L "$path" ] || break
        local target
        target=$(readlink "$path")
        [[ $target == /* ]] || target=$(dirname "$path")/$target
        path=$(realpath -s -m "$target")
        step=$((step + 1))
    done
    local real
    real=$(realpath -e "$1" 2>/dev/null) && echo "$real"
}

declare -A owners     # path -> "package package ..."
declare -A candidates # needed file -> its candidate paths, one a line
all_candidates=()
for file in "${needs[@]}"; do
    [ -n "${candidates[$file]:-}" ] && continue
    candidates[$file]=$(candidates_of "$file")
    mapfile -t found <<<"${candidates[$file]}"
    all_candidates+=("${found[@]}")
done
while IFS= read -r line; do
    case $line in diversion\ *) continue ;; esac
    path=${line##*: }
    list=${line%: *}
    packages=""
    IFS=', ' read -ra names <<<"$list"
    for package in "${names[@]}"; do
        packages+=" ${package%%:*}"
    done
    owners[$path]=$packages
done < <(printf '%s\n' "${all_candidates[@]}" | sort -u | xargs -r -d '\n' dpkg-query -S 2>/dev/null)

# --- What the listed packages bring. -----------------------------------------
mapfile -t listed < <(bash "$installer" --list)
[ ${#listed[@]} -gt 0 ] || { echo "FAIL: $installer --list names no packages"; exit 1; }

declare -A installed depends providers essential
# Fields apart by a unit separator: read would merge the empty ones of tabs.
while IFS=$'\x1f' read -r package status is_essential priority provides needs_list; do
    [ "$status" = installed ] || continue
    installed[$package]=1
    [ "$is_essential" = yes ] || [ "$priority" = required ] && essential[$package]=1
    depends[$package]=$needs_list
    IFS=',' read -ra provided <<<"$provides"
    for virtual in "${provided[@]}"; do
        virtual=${virtual%%(*}
        virtual=${virtual//[[:space:]]/}
        [ -n "$virtual" ] && providers[$virtual]+=" $package"
    done
done < <(dpkg-query -W -f=$'${Package}\x1f${db:Status-Status}\x1f${Essential}\x1f${Priority}\x1f${Provides}\x1f${Depends}, ${Pre-Depends}\n')

# The installed packages that satisfy one dependency "a (>= 1) | b:any | c",
# into the array satisfied: the first alternative that an installed package
# or a provider satisfies.
satisfied=()
satisfy() {
    local alternative
    satisfied=()
    IFS='|' read -ra alternatives <<<"$1"
    for alternative in "${alternatives[@]}"; do
        alternative=${alternative%%(*}
        alternative=${alternative%%[*}
        alternative=${alternative//[[:space:]]/}
        alternative=${alternative%%:*}
        [ -n "$alternative" ] || continue
        if [ -n "${installed[$alternative]:-}" ]; then
            satisfied=("$alternative")
            return
        fi
        if [ -n "${providers[$alternative]:-}" ]; then
            read -ra satisfied <<<"${providers[$alternative]}"
            return
        fi
    done
}

declare -A brought # package -> the listed package that brings it
queue=()
for package in "${listed[@]}"; do
    if [ -n "${installed[$package]:-}" ]; then
        brought[$package]=$package
        queue+=("$package")
    elif [ -n "${providers[$package]:-}" ]; then
        for provider in ${providers[$package]}; do
            brought[$provider]=$package
            queue+=("$provider")
        done
    else
        fail "$package is named by $(basename "$installer") but is not installed: run it (or mend the name)"
    fi
done
for package in "${!essential[@]}"; do
    [ -n "${brought[$package]:-}" ] && continue
    brought[$package]="the essential packages"
    queue+=("$package")
done
while [ ${#queue[@]} -gt 0 ]; do
    package=${queue[-1]}
    unset 'queue[-1]'
    IFS=',' read -ra groups <<<"${depends[$package]:-}"
    for group in "${groups[@]}"; do
        satisfy "$group"
        for next in "${satisfied[@]}"; do
            [ -z "${brought[$next]:-}" ] || continue
            brought[$next]=${brought[$package]}
            queue+=("$next")
        done
    done
done

# --- Every file's owner must be brought. -------------------------------------
declare -A reported
for i in "${!needs[@]}"; do
    file=${needs[$i]}
    owner_list=""
    while IFS= read -r candidate; do
        owner_list=${owners[$candidate]:-}
        [ -n "$owner_list" ] && break
    done <<<"${candidates[$file]}"
    if [ -z "$owner_list" ]; then
        fail "$file (${reasons[$i]}) belongs to no Debian package: a fresh machine would not have it"
        continue
    fi
    covered=""
    for owner in $owner_list; do
        [ -n "${brought[$owner]:-}" ] && covered=$owner && break
    done
    [ -n "$covered" ] && continue
    missing=${owner_list# }
    missing=${missing%% *}
    [ -n "${reported[$missing]:-}" ] && continue
    reported[$missing]=1
    fail "package $missing is missing from $(basename "$installer"): it provides $file (${reasons[$i]}), and no package the list names depends on it"
done

endChecks "package list: the ${#listed[@]} packages named bring all ${#needs[@]} files the build and the tests use"
