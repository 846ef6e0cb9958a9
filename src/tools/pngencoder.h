#pragma once

#include <QImage>

#include <memory>
#include <optional>
#include <string>

namespace webloom {

// Encodes a picture as an 8-bit RGB PNG, band by band, with fast
// compression: the rows of a tall picture never need to be in memory at
// once. Give the rows from the top in bands of Format_RGB32 images of the
// picture's width, then finish.
class PngEncoder {
public:
    PngEncoder(int width, int height);
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // Adds the band's rows. Returns false once encoding has failed.
    bool addRows(const QImage& band);
    // The PNG file's bytes, or nothing when encoding failed (error() says why).
    std::optional<std::string> finish();
    const std::string& error() const { return mError; }

private:
    struct Png;
    std::unique_ptr<Png> mPng;
    std::string mBytes;
    std::string mError;
};

} // namespace webloom
