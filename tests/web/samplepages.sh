# Shared by the validator and accessibility tests: lays out the sample pages
# and seeded random pages in a folder and compiles them to HTML5.
# make_pages SOURCE_DIR COMPILER GENERATOR FOLDER RANDOM_PAGES
make_pages() {
    local source=$1 compiler=$2 generator=$3 folder=$4 count=$5
    mkdir -p "$folder/samples" "$folder/random-local" "$folder/random-server"
    cp "$source"/examples/*.wbl "$source"/examples/*.gif "$folder/samples/"
    cp "$source"/docs/every-kind.wbl "$source"/docs/picture.gif "$folder/samples/"
    "$generator" 18 "$count" "$folder/random-local" || return 1
    "$generator" 18 "$count" "$folder/random-server" || return 1
    "$compiler" --html5 --local "$folder"/samples/*.wbl || return 1
    "$compiler" --html5 --local --lang=de-CH "$folder"/random-local/*.wbl || return 1
    "$compiler" --html5 --server "$folder"/random-server/*.wbl || return 1
}

# For the draw-compare test and the figures: runs the layout probe at WIDTH
# on every page file in FOLDER (its extra options, such as --server, after
# FOLDER), writing beside each X.wbl X.h5.htm, X.legacy.htm and X.layout,
# and appends their names to the list file LIST.
# probe_pages PROBE WIDTH LIST FOLDER [OPTION...]
probe_pages() {
    local probe=$1 width=$2 list=$3 folder=$4
    shift 4
    local page base
    for page in "$folder"/*.wbl; do
        base=${page%.wbl}
        "$probe" "$@" "$width" "$page" "$base.h5.htm" "$base.legacy.htm" >"$base.layout" || return 1
        echo "$base.h5.htm $base.legacy.htm $base.layout" >>"$list"
    done
}
