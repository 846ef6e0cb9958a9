#pragma once

#include <QImage>

#include <cstddef>
#include <deque>
#include <future>
#include <optional>
#include <string>

namespace webloom {

// Encodes a picture as an 8-bit RGB PNG with unfiltered rows and the fastest
// compression. Rows come from the top in bands (Format_RGB32 images of the
// picture's width); each band is packed on a thread of its own while the
// next is drawn, and at most a few bands wait at a time, so a tall picture
// never needs all its rows in memory.
class PngEncoder {
public:
    PngEncoder(int width, int height);
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // Adds the band's rows, no more than the picture has left.
    void addRows(const QImage& band);
    // The PNG file's bytes, or nothing when encoding failed (error() says why).
    std::optional<std::string> finish();
    const std::string& error() const { return mError; }

    // One band packed as a piece of the picture's compressed data.
    struct Piece {
        std::string deflated; // raw deflate, ending on a byte boundary
        unsigned long checksum = 1; // Adler-32 of the band's row bytes
        std::size_t rowBytes = 0;
        bool ok = true;
    };

private:
    void takeOldest();

    int mWidth;
    int mRowsLeft;
    std::string mBytes;
    std::string mError;
    unsigned long mChecksum = 1;
    std::deque<std::future<Piece>> mPending;
};

} // namespace webloom
