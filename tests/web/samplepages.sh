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
