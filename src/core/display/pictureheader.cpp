/*
 * Tells a picture's format from its first bytes and, for PNG, GIF, JPEG, WebP and SVG, its size in
 * pixels, without decoding the picture. Bytes come through a callback, wrapped in a HeaderReader
 * that keeps one budget for the whole parse. readPictureHeader matches the signature and hands
 * over to that format's size function; only JPEG and SVG need more than the first read. A known
 * format whose size can't be read is still reported, with an empty size.
 */
#include "core/display/pictureheader.h"

#include "core/display/gifsize.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace webloom {

namespace {

// The WebP sizes need 30 bytes, the most of the formats measured from the first read alone; a
// smaller value would lose them.
constexpr std::size_t SignatureBytes = 32;
// An Exif block beyond this is not looked into: the orientation stands in
// its first directory, near its start.
constexpr std::size_t ExifBytes = 64 * 1024;
// An SVG's root element stands after at most this much of declarations,
// comments and doctype.
constexpr std::size_t SvgHeadBytes = 64 * 1024;
// A JPEG's frame header follows a few dozen segments at most.
constexpr int MaxJpegSegments = 1024;

// Reads through a PictureBytes, never asking for more than
// MaxPictureHeaderBytes in all.
class HeaderReader {
public:
    // Keeps a reference, so the callback must outlive the reader.
    explicit HeaderReader(const PictureBytes& read) : mRead(read) {}

    // The string may be shorter than asked, even empty, at the end of the data or once the budget
    // is spent, so callers check its length before they index it. The budget counts what is asked
    // for, not what arrives, and since each request is cut to what is left, the subtraction can't
    // wrap.
    std::string at(std::uint64_t offset, std::size_t size)
    {
        size = std::min(size, MaxPictureHeaderBytes - mAsked);
        mAsked += size;
        std::string bytes(size, '\0');
        if (size == 0)
            return bytes;
        // The inner min keeps a callback that reports more than it was asked for from stretching
        // the string with bytes it did not deliver.
        bytes.resize(std::min(mRead(offset, bytes.data(), size), size));
        return bytes;
    }

private:
    const PictureBytes& mRead;
    std::size_t mAsked = 0;
};

// The cast keeps bytes from 0x80 up from turning negative where char is signed. Neither this nor
// the readers below check the index; the caller must have checked the length.
unsigned byteAt(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }
// The bytes 01 02 read as 258 here, high byte first, and as 513 in le16, low byte first.
std::uint32_t be16(std::string_view b, std::size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
std::uint32_t be32(std::string_view b, std::size_t i) { return be16(b, i) << 16 | be16(b, i + 2); }
std::uint32_t le16(std::string_view b, std::size_t i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }
std::uint32_t le24(std::string_view b, std::size_t i) { return le16(b, i) | byteAt(b, i + 2) << 16; }
std::uint32_t le32(std::string_view b, std::size_t i) { return le16(b, i) | le16(b, i + 2) << 16; }

// The one range check for sizes taken from header fields: each side from 1 to MaxPictureSide. The
// parameters are 64 bits wide so that a large field is compared whole, before it is narrowed to
// int.
std::optional<PictureSize> sized(std::uint64_t width, std::uint64_t height)
{
    if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide)
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// The signature takes 8 bytes and the first chunk's length 4, so its name stands at 12 and its
// width and height, high byte first, at 16 and 20.
std::optional<PictureSize> pngSize(std::string_view head)
{
    if (head.size() < 24 || head.substr(12, 4) != "IHDR")
        return std::nullopt;
    return sized(be32(head, 16), be32(head, 20));
}

// The size comes back in signed 16-bit variables, where 40000 reads as -25536; the cast to
// unsigned restores it.
std::optional<PictureSize> gifSize(std::string_view head)
{
    std::int16_t width = 0;
    std::int16_t height = 0;
    if (gifSizeOfBytes(head, width, height) != GifSizeResult::Read)
        return std::nullopt;
    // The size fields are unsigned: a picture 40000 wide is wide, not negative.
    return PictureSize{static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)};
}

// The first chunk's name at 12 tells which of three layouts follows, and its contents start at 20.
std::optional<PictureSize> webpSize(std::string_view head)
{
    if (head.size() < 30)
        return std::nullopt;
    const std::string_view chunk = head.substr(12, 4);
    // Lossy: a 3-byte frame tag, the start code, then two 16-bit fields whose top two bits are a
    // scaling hint, masked off here.
    if (chunk == "VP8 " && head.substr(23, 3) == "\x9D\x01\x2A")
        return sized(le16(head, 26) & 0x3FFF, le16(head, 28) & 0x3FFF);
    if (chunk == "VP8L" && byteAt(head, 20) == 0x2F) {
        // Lossless: after the mark byte, width and height are packed in 14 bits each, stored less
        // one, so a stored 99 means 100.
        const std::uint32_t bits = le32(head, 21);
        return sized((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    // Extended: the canvas size in two 24-bit fields, also stored less one.
    if (chunk == "VP8X")
        return sized(std::uint64_t(le24(head, 24)) + 1, std::uint64_t(le24(head, 27)) + 1);
    return std::nullopt;
}

// The Exif orientation (1 to 8) of an APP1 segment's contents; 1 when it
// has none that can be read.
unsigned exifOrientation(std::string_view app1)
{
    // The length is given because the literal holds NULs, at which a plain conversion would stop.
    if (!startsWith(app1, std::string_view("Exif\0\0", 6)))
        return 1;
    const std::string_view tiff = app1.substr(6);
    if (tiff.size() < 8)
        return 1;
    const bool little = startsWith(tiff, "II");
    if (!little && !startsWith(tiff, "MM"))
        return 1;
    auto u16 = [&](std::size_t i) { return little ? le16(tiff, i) : be16(tiff, i); };
    auto u32 = [&](std::size_t i) { return little ? le32(tiff, i) : be32(tiff, i); };
    // Offsets count from the start of the TIFF part, after the six bytes of the Exif mark. In 64
    // bits, adding to an offset near the 32-bit limit can't wrap past the bounds checks.
    const std::uint64_t directory = u32(4);
    if (u16(2) != 42 || directory + 2 > tiff.size())
        return 1;
    const std::uint32_t entries = u16(directory);
    for (std::uint64_t i = 0; i < entries; ++i) {
        // Entries are 12 bytes each after a 2-byte count: with the directory at 8, the first
        // stands at 10 and the second at 22.
        const std::uint64_t entry = directory + 2 + 12 * i;
        if (entry + 12 > tiff.size())
            return 1;
        // Tag 0x0112 is the orientation and type 3 a 16-bit number, which fills the first two
        // bytes of the value field in either byte order.
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3) {
            const unsigned value = u16(entry + 8);
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

// C4, C8 and CC lie in the range of frame markers but are Huffman tables, a reserved marker and
// arithmetic coding settings; read as frames, their bytes would give a false size.
bool isFrameHeader(unsigned marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks from segment to segment, starting after the two bytes of the start marker, until a frame
// header gives the size. Fill bytes and markers without a length use up rounds of the loop too, so
// it ends on any input.
std::optional<PictureSize> jpegSize(HeaderReader& reader)
{
    std::uint64_t position = 2;
    unsigned orientation = 1;
    bool exifSeen = false;
    for (int segment = 0; segment < MaxJpegSegments; ++segment) {
        const std::string head = reader.at(position, 4);
        // Two bytes are enough for a marker without a length; the two of the length are required
        // only further down.
        if (head.size() < 2 || byteAt(head, 0) != 0xFF)
            return std::nullopt;
        const unsigned marker = byteAt(head, 1);
        if (marker == 0xFF) { // a fill byte before the marker
            position += 1;
            continue;
        }
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) {
            position += 2;
            continue;
        }
        // The scan or the end before any frame header: no size to take.
        if (marker == 0xDA || marker == 0xD9 || head.size() < 4)
            return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        const std::uint32_t length = be16(head, 2);
        if (length < 2)
            return std::nullopt;
        if (isFrameHeader(marker)) {
            const std::string frame = reader.at(position + 4, 5);
            if (frame.size() < 5)
                return std::nullopt;
            // The frame starts with a byte of sample precision, then the height comes before the
            // width.
            const std::uint32_t height = be16(frame, 1);
            const std::uint32_t width = be16(frame, 3);
            // Browsers turn the picture as its orientation mark says; 5 to 8
            // stand it on its side.
            return orientation >= 5 ? sized(height, width) : sized(width, height);
        }
        if (marker == 0xE1 && !exifSeen) {
            exifSeen = true;
            // Kept until the frame header is reached, where it decides whether the sides are
            // swapped.
            orientation = exifOrientation(reader.at(position + 4, std::min<std::size_t>(length - 2, ExifBytes)));
        }
        position += 2 + length;
    }
    return std::nullopt;
}

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Gives the text's length when nothing but space is left, so callers compare the result with the
// size before indexing.
std::size_t skipSpace(std::string_view text, std::size_t i)
{
    while (i < text.size() && isXmlSpace(text[i]))
        ++i;
    return i;
}

// Where the root element's "<svg" stands after the prolog (declarations,
// comments, a doctype), or npos when the text is no SVG.
std::size_t svgRootStart(std::string_view text)
{
    // A UTF-8 byte order mark is three bytes long and may stand before the prolog.
    std::size_t i = startsWith(text, "\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        i = skipSpace(text, i);
        const std::string_view rest = text.substr(std::min(i, text.size()));
        // Counted from the start of rest; each branch sets it just past the construct it found,
        // and npos means that it is not closed within the text read.
        std::size_t end = std::string_view::npos;
        if (startsWith(rest, "<?")) {
            end = rest.find("?>");
            if (end != std::string_view::npos)
                end += 2;
        } else if (startsWith(rest, "<!--")) {
            // Starting at 4 keeps the opening's own two dashes from counting as part of the close.
            end = rest.find("-->", 4);
            if (end != std::string_view::npos)
                end += 3;
        } else if (startsWith(rest, "<!DOCTYPE")) {
            const std::size_t close = rest.find('>');
            const std::size_t subset = rest.find('[');
            // A doctype may hold declarations in square brackets, each with its own closing angle
            // bracket. When the square bracket opens first, the search for the end begins after it
            // closes.
            end = subset < close ? rest.find("]", subset) : close;
            if (end != std::string_view::npos)
                end = rest.find('>', end);
            if (end != std::string_view::npos)
                end += 1;
        } else if (startsWith(rest, "<svg") && rest.size() > 4 &&
                   (isXmlSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
            // The character after the name was checked too, so an element whose name merely begins
            // with svg is not taken for the root.
            return i;
        } else {
            return std::string_view::npos;
        }
        if (end == std::string_view::npos)
            return std::string_view::npos;
        i += end;
    }
}

// Takes a number off the front of text and leaves the rest: 12.5pt gives 12.5 and leaves pt.
// from_chars accepts no plus sign, hence the step before it, but does accept inf and nan, which
// the finite check refuses.
std::optional<double> number(std::string_view& text)
{
    if (startsWith(text, "+"))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = skipSpace(text, 0);
    std::size_t last = text.size();
    while (last > first && isXmlSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// A width or height in pixels: a number in an absolute unit; nothing for a
// percentage or a length of the font, which the container decides.
std::optional<double> svgLength(std::string_view value)
{
    // Whatever follows the number must be a unit of the table exactly: 72pt gives 96, while 50%
    // and 2em leave a rest that matches none.
    value = trimmed(value);
    const std::optional<double> n = number(value);
    if (!n || *n <= 0)
        return std::nullopt;
    struct Unit {
        std::string_view name;
        double pixels;
    };
    constexpr std::array<Unit, 7> Units = {
        {{"", 1}, {"px", 1}, {"pt", 4.0 / 3}, {"pc", 16}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}}};
    for (const Unit& unit : Units)
        if (value == unit.name)
            return *n * unit.pixels;
    return std::nullopt;
}

struct ViewBox {
    double width = 0;
    double height = 0;
};

// Four numbers parted by spaces or commas; the first two, the origin, are read only to get past
// them. Width and height must be positive, which also keeps svgSize from dividing by zero.
std::optional<ViewBox> svgViewBox(std::string_view value)
{
    double numbers[4] = {};
    for (double& n : numbers) {
        while (!value.empty() && (isXmlSpace(value.front()) || value.front() == ','))
            value.remove_prefix(1);
        const std::optional<double> read = number(value);
        if (!read)
            return std::nullopt;
        n = *read;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return ViewBox{numbers[2], numbers[3]};
}

std::optional<PictureSize> roundedSize(double width, double height)
{
    if (!std::isfinite(width) || !std::isfinite(height) || width > MaxPictureSide || height > MaxPictureSide)
        return std::nullopt;
    return sized(static_cast<std::uint64_t>(std::lround(std::max(width, 0.0))),
                 static_cast<std::uint64_t>(std::lround(std::max(height, 0.0))));
}

// The root element's width and height; a missing one follows from the
// other by the viewBox's shape, and both missing are the viewBox's own.
std::optional<PictureSize> svgSize(std::string_view root)
{
    std::optional<double> width;
    std::optional<double> height;
    std::optional<ViewBox> box;
    // Steps over the opening bracket and the name svg.
    std::size_t i = 4;
    for (;;) {
        i = skipSpace(root, i);
        if (i >= root.size() || root[i] == '>' || root[i] == '/')
            break;
        const std::size_t nameEnd = root.find_first_of("= \t\r\n>", i);
        // Malformed attributes give up the whole size, even when a width was already read.
        if (nameEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = root.substr(i, nameEnd - i);
        i = skipSpace(root, nameEnd);
        if (i >= root.size() || root[i] != '=')
            return std::nullopt;
        i = skipSpace(root, i + 1);
        if (i >= root.size() || (root[i] != '"' && root[i] != '\''))
            return std::nullopt;
        // Only the same kind of quote closes a value, so the other kind may stand inside it.
        const std::size_t close = root.find(root[i], i + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        const std::string_view value = root.substr(i + 1, close - i - 1);
        i = close + 1;
        // A length that svgLength can't turn into pixels, such as 100%, leaves its side empty, as
        // if the attribute were missing, and the viewBox decides below.
        if (name == "width")
            width = svgLength(value);
        else if (name == "height")
            height = svgLength(value);
        else if (name == "viewBox")
            box = svgViewBox(value);
    }
    if (width && height)
        return roundedSize(*width, *height);
    if (!box)
        return std::nullopt;
    // A width of 200 with a viewBox of 400 by 100 gives a height of 200 * 100 / 400 = 50.
    if (width)
        return roundedSize(*width, *width * box->height / box->width);
    if (height)
        return roundedSize(*height * box->width / box->height, *height);
    return roundedSize(box->width, box->height);
}

PictureFormat isoMediaFormat(std::string_view head)
{
    if (head.size() < 12 || head.substr(4, 4) != "ftyp")
        return PictureFormat::Unknown;
    // Both the box's stated size and the bytes at hand bound the brands. With 32 bytes read that
    // is the major brand at 8 and up to four compatible ones from 16 on.
    const std::size_t boxEnd = std::min<std::size_t>(be32(head, 0), head.size());
    bool heic = false;
    for (std::size_t brand = 8; brand + 4 <= boxEnd; brand += 4) {
        if (brand == 12)
            continue; // the minor version, not a brand
        const std::string_view name = head.substr(brand, 4);
        // An AVIF brand decides at once, while a HEIC one is only noted, as an AVIF brand may
        // still follow it.
        if (name == "avif" || name == "avis")
            return PictureFormat::Avif;
        heic = heic || name == "heic" || name == "heix" || name == "hevc" || name == "hevx" || name == "heim" ||
               name == "heis";
    }
    return heic ? PictureFormat::Heic : PictureFormat::Unknown;
}

// Two letters alone could begin a plain text, so the info header's size at 14 must also be one of
// the known ones.
bool isBmp(std::string_view head)
{
    if (head.size() < 18 || !startsWith(head, "BM"))
        return false;
    const std::uint32_t info = le32(head, 14);
    return info == 12 || info == 40 || info == 52 || info == 56 || info == 64 || info == 108 || info == 124;
}

} // namespace

bool browsersShow(PictureFormat format)
{
    // Without a default, compilers can warn when a new format is not listed; the return below
    // serves values outside the enum.
    switch (format) {
    case PictureFormat::Png:
    case PictureFormat::Jpeg:
    case PictureFormat::Gif:
    case PictureFormat::WebP:
    case PictureFormat::Svg:
    case PictureFormat::Avif: return true;
    case PictureFormat::Unknown:
    case PictureFormat::Bmp:
    case PictureFormat::Tiff:
    case PictureFormat::Psd:
    case PictureFormat::Xcf:
    case PictureFormat::Heic: return false;
    }
    return false;
}

std::string_view pictureFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::Gif: return "GIF";
    case PictureFormat::WebP: return "WebP";
    case PictureFormat::Svg: return "SVG";
    case PictureFormat::Avif: return "AVIF";
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Tiff: return "TIFF";
    case PictureFormat::Psd: return "Photoshop";
    case PictureFormat::Xcf: return "GIMP";
    case PictureFormat::Heic: return "HEIC";
    case PictureFormat::Unknown: return "";
    }
    return "";
}

PictureFormat formatOfExtension(std::string_view fileName)
{
    // Looking for either character finds a dot only in the last part of a path: for
    // my.folder/photo the slash comes last, so there is no extension.
    const std::size_t dot = fileName.find_last_of("./");
    if (dot == std::string_view::npos || fileName[dot] != '.')
        return PictureFormat::Unknown;
    std::string extension(fileName.substr(dot + 1));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    struct Extension {
        std::string_view name;
        PictureFormat format;
    };
    // The count must match the entries: a spare one would have an empty name and match a file name
    // that ends in a dot.
    constexpr std::array<Extension, 17> Extensions = {{
        {"png", PictureFormat::Png},  {"jpg", PictureFormat::Jpeg},  {"jpeg", PictureFormat::Jpeg},
        {"jpe", PictureFormat::Jpeg}, {"jfif", PictureFormat::Jpeg}, {"gif", PictureFormat::Gif},
        {"webp", PictureFormat::WebP}, {"svg", PictureFormat::Svg},  {"avif", PictureFormat::Avif},
        {"bmp", PictureFormat::Bmp},  {"dib", PictureFormat::Bmp},   {"tif", PictureFormat::Tiff},
        {"tiff", PictureFormat::Tiff}, {"psd", PictureFormat::Psd},  {"xcf", PictureFormat::Xcf},
        {"heic", PictureFormat::Heic}, {"heif", PictureFormat::Heic},
    }};
    for (const Extension& known : Extensions)
        if (extension == known.name)
            return known.format;
    return PictureFormat::Unknown;
}

PictureHeader readPictureHeader(const PictureBytes& read)
{
    HeaderReader reader(read);
    // The tests that follow must cope with fewer bytes than asked for, as a small file gives a
    // short head.
    const std::string head = reader.at(0, SignatureBytes);
    if (startsWith(head, "\x89PNG\r\n\x1A\n"))
        return {PictureFormat::Png, pngSize(head)};
    if (startsWith(head, "GIF87a") || startsWith(head, "GIF89a"))
        return {PictureFormat::Gif, gifSize(head)};
    if (startsWith(head, "\xFF\xD8\xFF"))
        return {PictureFormat::Jpeg, jpegSize(reader)};
    // RIFF holds other media too, so the form name at 8 decides.
    if (startsWith(head, "RIFF") && head.size() >= 12 && head.substr(8, 4) == "WEBP")
        return {PictureFormat::WebP, webpSize(head)};
    if (const PictureFormat format = isoMediaFormat(head); format != PictureFormat::Unknown)
        return {format, std::nullopt};
    if (isBmp(head))
        return {PictureFormat::Bmp, std::nullopt};
    if (startsWith(head, std::string_view("II*\0", 4)) || startsWith(head, std::string_view("MM\0*", 4)))
        return {PictureFormat::Tiff, std::nullopt};
    if (startsWith(head, "8BPS"))
        return {PictureFormat::Psd, std::nullopt};
    if (startsWith(head, "gimp xcf"))
        return {PictureFormat::Xcf, std::nullopt};

    // SVG has no signature and is tried last, as text. Reading goes on where the head ended, and
    // the two parts together come to at most SvgHeadBytes.
    const std::string text = head + reader.at(head.size(), SvgHeadBytes - head.size());
    const std::size_t root = svgRootStart(text);
    if (root == std::string::npos)
        return {};
    return {PictureFormat::Svg, svgSize(std::string_view(text).substr(root))};
}

PictureHeader pictureHeaderOfBytes(std::string_view bytes)
{
    return readPictureHeader([bytes](std::uint64_t offset, char* buffer, std::size_t size) {
        // Checked first because substr throws for an offset past the end; near the end it gives a
        // shorter part, which the reader takes as a short read.
        if (offset >= bytes.size())
            return std::size_t(0);
        const std::string_view part = bytes.substr(static_cast<std::size_t>(offset), size);
        std::copy(part.begin(), part.end(), buffer);
        return part.size();
    });
}

} // namespace webloom
