#!/usr/bin/env bash
# End-to-end test of webloom-render: every sample page and the picture of
# every kind render to PNG files; bad input fails with one clear line.
# Usage: render_examples_test.sh WEBLOOM_RENDER SOURCE_DIR
set -u
renderer=$(realpath "$1")
source=$(realpath "$2")
. "$(dirname "${BASH_SOURCE[0]}")/../common/shellchecks.sh"

is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]; }

# render FOLDER PAGE OUT: renders with FOLDER as the current folder.
render() {
    local folder=$1
    shift
    (cd "$folder" && "$renderer" "$@" >"$work/.out" 2>"$work/.err")
}

shopt -s nullglob
pages=("$source"/examples/*.wbl)
[ ${#pages[@]} -gt 0 ] || fail "no sample pages in $source/examples"
for page in "${pages[@]}"; do
    name=$(basename "$page" .wbl)
    render "$source/examples" "$page" "$work/$name.png" || fail "$name: exit $?: $(cat "$work/.err")"
    is_png "$work/$name.png" || fail "$name: no PNG written"
    [ -s "$work/.err" ] && fail "$name: wrote to stderr: $(cat "$work/.err")"
done

# Relative picture names are looked up in the page's folder, not the current
# one: from another folder the same picture comes out, and the page copied
# away from its pictures comes out without them.
index="$source/examples/index.wbl"
render "$source/examples" "$index" "$work/index-there.png" || fail "index from its folder: exit $?"
render "$work" "$index" "$work/index-elsewhere.png" || fail "index from another folder: exit $?"
cmp -s "$work/index-there.png" "$work/index-elsewhere.png" || fail "index drawn differently from another folder"
mkdir -p "$work/alone"
cp "$index" "$work/alone/index.wbl"
render "$source/examples" "$work/alone/index.wbl" "$work/index-alone.png" || fail "index alone: exit $?"
cmp -s "$work/index-there.png" "$work/index-alone.png" && fail "index without its pictures drawn as with them"

render "$source" docs/every-kind.wbl "$work/every-kind.png" || fail "every-kind: exit $?: $(cat "$work/.err")"
is_png "$work/every-kind.png" || fail "every-kind: no PNG written"

# --html5 draws as a page window with the HTML5 output on: a white page and
# #0000EE links where the legacy look has light grey and green ones.
render "$source" --html5 docs/every-kind.wbl "$work/every-kind-html5.png" || fail "every-kind --html5: exit $?: $(cat "$work/.err")"
python3 - "$work/every-kind.png" "$work/every-kind-html5.png" <<'PY' || fail "--html5: see above"
import struct, sys, zlib
def colours(path):
    data = open(path, 'rb').read()
    width, height = struct.unpack('>II', data[16:24])
    at, packed = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        if kind == b'IDAT':
            packed += data[at + 8:at + 8 + length]
        at += 12 + length
    rows = zlib.decompress(packed)
    stride = 1 + 3 * width
    pixels = [tuple(rows[y * stride + 1 + 3 * x:y * stride + 4 + 3 * x]) for y in range(height) for x in range(width)]
    return pixels[-1], set(pixels)
legacy_corner, legacy = colours(sys.argv[1])
html5_corner, html5 = colours(sys.argv[2])
assert legacy_corner == (192, 192, 192), legacy_corner
assert html5_corner == (255, 255, 255), html5_corner
assert (0, 128, 0) in legacy and (0, 0, 238) not in legacy, 'legacy links'
assert (0, 0, 238) in html5 and (0, 128, 0) not in html5, 'html5 links'
PY
# --boxes writes where each object stands instead: a line an object, its
# left, top, width and height, the column stacked from the top.
for look in "" --html5; do
    render "$source" $look --boxes docs/every-kind.wbl "$work/boxes.txt" || fail "--boxes $look: exit $?: $(cat "$work/.err")"
    awk 'BEGIN { y = 0 } NF != 4 || $1 != 5 || $2 != y || $3 <= 0 { bad = 1 } { y = $2 + $4 } END { exit bad || NR < 10 }' \
        "$work/boxes.txt" || fail "--boxes $look: not a stacked column: $(head -3 "$work/boxes.txt")"
done
cmp -s "$work/boxes.txt" <(cd "$source" && "$renderer" --boxes docs/every-kind.wbl -) &&
    fail "--boxes: the same column in both looks"
render "$source" -- --html5 "$work/x.png"
[ $? -eq 1 ] || fail "after --, --html5 is not an option"

# A page taller than the 16-bit range is drawn whole: 200 text objects of 16
# lines each.
{
    printf 'WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nFile Version:1.00\r\nx\r\nTall\r\n\r\n\r\n'
    for i in $(seq 1 200); do
        printf '18\r\n!@#NFFF\r\nText%d\r\n' "$i"
        for l in $(seq 1 16); do printf 'Line %d of text object %d\r\n' "$l" "$i"; done
    done
} >"$work/tall.wbl"
render "$work" tall.wbl "$work/tall.png" || fail "tall page: exit $?: $(cat "$work/.err")"
tall_height=$(od -An -j20 -N4 -tu1 "$work/tall.png" | awk '{ print $1*16777216+$2*65536+$3*256+$4 }')
[ "${tall_height:-0}" -gt 32767 ] || fail "tall page cut off at ${tall_height:-no} rows"

# A missing page: one line on stderr, status 1, no picture.
render "$work" missing.wbl "$work/missing.png"
status=$?
[ "$status" -eq 1 ] || fail "missing page exited $status, wanted 1"
[ "$(wc -l <"$work/.err")" -eq 1 ] || fail "missing page: wanted one line, got: $(cat "$work/.err")"
grep -q '^webloom-render: ' "$work/.err" || fail "missing page: message lacks the program name"
[ -e "$work/missing.png" ] && fail "missing page: a picture was written"

# Not a page file.
printf 'hello\r\n' >"$work/text.wbl"
render "$work" text.wbl "$work/text.png"
[ $? -eq 1 ] || fail "a text file did not fail with 1"

# A picture that cannot be written leaves nothing behind.
render "$source/examples" "${pages[0]:-none}" "$work/no/such/folder/out.png"
[ $? -eq 2 ] || fail "an unwritable picture did not fail with 2"

# The page file is never replaced by its picture, by its own name or through a link.
cp "${pages[0]}" "$work/self.wbl"
ln -s self.wbl "$work/alias.png"
for out in self.wbl alias.png; do
    render "$work" self.wbl "$out"
    [ $? -eq 2 ] || fail "rendering over the page file as $out did not fail with 2"
    grep -q "^webloom-render: $out: The picture would replace the page file\$" "$work/.err" ||
        fail "rendering over the page file as $out: $(cat "$work/.err")"
    cmp -s "$work/self.wbl" "${pages[0]}" || fail "the page file was replaced by its picture as $out"
done

# "-" is standard output.
(cd "$source/examples" && "$renderer" "${pages[0]}" - >"$work/stdout.png" 2>"$work/.err") ||
    fail "rendering to standard output: $(cat "$work/.err")"
is_png "$work/stdout.png" || fail "no PNG on standard output"
[ -e "$source/examples/-" ] && fail "a file named - was written"

# A special file (here a FIFO, and a link to one) is refused, never replaced.
mkfifo "$work/pipe.png"
ln -s pipe.png "$work/to-pipe.png"
for out in pipe.png to-pipe.png; do
    render "$work" self.wbl "$out"
    [ $? -eq 2 ] || fail "a special file as $out did not fail with 2"
    [ "$(cat "$work/.err")" = "webloom-render: $out: Not a regular file" ] || fail "special file $out: $(cat "$work/.err")"
done
[ -p "$work/pipe.png" ] || fail "the FIFO was replaced"
[ -L "$work/to-pipe.png" ] || fail "the link to the FIFO was replaced"

# Bad usage.
render "$work" only-one.wbl
[ $? -eq 2 ] || fail "one argument did not exit 2"
render "$work" --bogus a b
[ $? -eq 2 ] || fail "an unknown option did not exit 2"
[ "$(cat "$work/.err")" = "webloom-render: unknown option --bogus
usage: webloom-render [--html5] [--pictures] [--boxes] PAGE.wbl OUT.png" ] || fail "unknown option told as: $(cat "$work/.err")"
render "$work" "" out.png
[ $? -eq 2 ] || fail "an empty page name did not exit 2"

# Asked about itself, it answers as the other tools do.
render "$work" --version
[ $? -eq 0 ] && [ "$(cat "$work/.out")" = "webloom-render 1.00" ] || fail "--version printed $(cat "$work/.out")"
for option in --help -h; do
    render "$work" "$option"
    [ $? -eq 0 ] && [ "$(head -n 1 "$work/.out")" = "usage: webloom-render [--html5] [--pictures] [--boxes] PAGE.wbl OUT.png" ] || fail "$option printed $(cat "$work/.out")"
done
render "$work" -- --version out.png
[ $? -eq 1 ] || fail "after --, --version is not a page file"

endChecks "webloom-render: all checks passed"
