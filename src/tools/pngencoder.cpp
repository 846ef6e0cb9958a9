#include "pngencoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace webloom {

namespace {

constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
// Bands packed at once: enough to keep up with the drawing, few enough to
// keep the memory of a tall picture small.
constexpr std::size_t MaxPendingBands = 4;

void appendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& out, const char (&type)[5], std::string_view data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    appendBigEndian(out, static_cast<std::uint32_t>(crc32_z(crc32(0, nullptr, 0), checked, data.size() + 4)));
}

// A band's rows as the file holds them: each a filter byte (none), then
// red, green and blue.
std::string rowBytes(const QImage& band, int rows)
{
    const int width = band.width();
    std::string raw(static_cast<std::size_t>(rows) * (static_cast<std::size_t>(width) * 3 + 1), '\0');
    char* out = raw.data();
    for (int y = 0; y < rows; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        *out++ = 0;
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<char>(qRed(pixels[x]));
            *out++ = static_cast<char>(qGreen(pixels[x]));
            *out++ = static_cast<char>(qBlue(pixels[x]));
        }
    }
    return raw;
}

// Row bytes deflated on their own. All but the last piece end with a sync
// flush, so the pieces join into one stream.
PngEncoder::Piece pack(std::string raw, bool last)
{
    PngEncoder::Piece piece;
    piece.rowBytes = raw.size();
    piece.checksum = adler32_z(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(raw.data()), raw.size());

    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        piece.ok = false;
        return piece;
    }
    piece.deflated.resize(deflateBound(&stream, static_cast<uLong>(raw.size())) + 16);
    stream.next_in = reinterpret_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(piece.deflated.data());
    stream.avail_out = static_cast<uInt>(piece.deflated.size());
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    const int status = deflate(&stream, flush);
    piece.ok = last ? status == Z_STREAM_END : status == Z_OK && stream.avail_in == 0;
    piece.deflated.resize(stream.total_out);
    deflateEnd(&stream);
    return piece;
}

} // namespace

PngEncoder::PngEncoder(int width, int height) : mWidth(width), mRowsLeft(height)
{
    mBytes.append(Signature, 8);
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += '\x08'; // bits per sample
    header += '\x02'; // red, green, blue
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    appendChunk(mBytes, "IHDR", header);
    appendChunk(mBytes, "IDAT", "\x78\x01"); // the zlib header, fastest level
}

PngEncoder::~PngEncoder()
{
    for (std::future<Piece>& pending : mPending)
        pending.wait();
}

void PngEncoder::addRows(const QImage& band)
{
    const int rows = std::min(band.height(), mRowsLeft);
    if (rows <= 0)
        return;
    if (band.format() != QImage::Format_RGB32 || band.width() != mWidth) {
        mError = "a band of rows is not of the picture's kind";
        mRowsLeft = -1;
        return;
    }
    mRowsLeft -= rows;
    // The row bytes are taken now: the caller draws the next band into the
    // same image.
    if (mPending.size() >= MaxPendingBands)
        takeOldest();
    mPending.push_back(std::async(std::launch::async, pack, rowBytes(band, rows), mRowsLeft == 0));
}

void PngEncoder::takeOldest()
{
    const Piece piece = mPending.front().get();
    mPending.pop_front();
    if (!piece.ok && mError.empty())
        mError = "the picture cannot be compressed";
    mChecksum = adler32_combine(mChecksum, piece.checksum, static_cast<z_off_t>(piece.rowBytes));
    appendChunk(mBytes, "IDAT", piece.deflated);
}

std::optional<std::string> PngEncoder::finish()
{
    while (!mPending.empty())
        takeOldest();
    if (mRowsLeft != 0 && mError.empty())
        mError = "rows missing from the picture";
    if (!mError.empty())
        return std::nullopt;
    std::string trailer;
    appendBigEndian(trailer, static_cast<std::uint32_t>(mChecksum));
    appendChunk(mBytes, "IDAT", trailer);
    appendChunk(mBytes, "IEND", "");
    return std::move(mBytes);
}

} // namespace webloom
