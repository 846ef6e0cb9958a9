#include "pngencoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace webloom {

// libpng reports its errors by a long jump back to the call that failed;
// every call into it below sits behind a setjmp in a function that holds no
// object with a destructor across it.
struct PngEncoder::Png {
    png_structp write = nullptr;
    png_infop info = nullptr;
    int rowsLeft = 0;
    bool failed = false;
};

namespace {

void appendToString(png_structp write, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(write))->append(reinterpret_cast<const char*>(data), length);
}

void nothingToFlush(png_structp) {}

void keepMessage(png_structp write, png_const_charp message)
{
    auto* error = static_cast<std::string*>(png_get_error_ptr(write));
    if (error->empty())
        *error = message;
    png_longjmp(write, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

bool startPng(png_structp write, png_infop info, int width, int height)
{
    if (setjmp(png_jmpbuf(write)))
        return false;
    png_set_IHDR(write, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A page is mostly long runs of one colour, which the fastest level
    // packs well on unfiltered rows; filtering would only cost time.
    png_set_compression_level(write, Z_BEST_SPEED);
    png_set_filter(write, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(write, info);
    // Rows come as the bytes of Format_RGB32: blue, green, red and a byte
    // that the file leaves out.
    png_set_bgr(write);
    png_set_filler(write, 0, PNG_FILLER_AFTER);
    return true;
}

bool writeRows(png_structp write, const QImage& band, int rows)
{
    if (setjmp(png_jmpbuf(write)))
        return false;
    for (int y = 0; y < rows; ++y)
        png_write_row(write, band.constScanLine(y));
    return true;
}

bool endPng(png_structp write, png_infop info)
{
    if (setjmp(png_jmpbuf(write)))
        return false;
    png_write_end(write, info);
    return true;
}

} // namespace

PngEncoder::PngEncoder(int width, int height) : mPng(std::make_unique<Png>())
{
    mPng->rowsLeft = height;
    mPng->write = png_create_write_struct(PNG_LIBPNG_VER_STRING, &mError, keepMessage, ignoreWarning);
    if (mPng->write != nullptr)
        mPng->info = png_create_info_struct(mPng->write);
    if (mPng->info == nullptr) {
        mError = "out of memory";
        mPng->failed = true;
        return;
    }
    png_set_write_fn(mPng->write, &mBytes, appendToString, nothingToFlush);
    mPng->failed = !startPng(mPng->write, mPng->info, width, height);
}

PngEncoder::~PngEncoder()
{
    if (mPng->write != nullptr)
        png_destroy_write_struct(&mPng->write, mPng->info != nullptr ? &mPng->info : nullptr);
}

bool PngEncoder::addRows(const QImage& band)
{
    if (mPng->failed)
        return false;
    const int rows = std::min(band.height(), mPng->rowsLeft);
    if (band.format() != QImage::Format_RGB32) {
        mError = "a band of rows is not in RGB32";
        mPng->failed = true;
        return false;
    }
    mPng->failed = !writeRows(mPng->write, band, rows);
    mPng->rowsLeft -= rows;
    return !mPng->failed;
}

std::optional<std::string> PngEncoder::finish()
{
    if (!mPng->failed && mPng->rowsLeft != 0) {
        mError = "rows missing from the picture";
        mPng->failed = true;
    }
    if (mPng->failed || !endPng(mPng->write, mPng->info))
        return std::nullopt;
    return std::move(mBytes);
}

} // namespace webloom
