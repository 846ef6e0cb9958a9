/*
 * Reads a GIF's size from its first bytes. ReadGifSize opens the file, refuses what is not a
 * regular file and passes on just the bytes it got; gifSizeOfBytes checks the signature and length
 * and decodes the size, so both entry points follow the same rules.
 */
#include "core/display/gifsize.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr std::size_t SizeBytesEnd = 10;

// Closes the descriptor on every way out.
class ReadOnlyFile {
public:
    // O_NONBLOCK keeps the open from waiting for a writer on a FIFO, so that isRegular gets to
    // refuse it.
    explicit ReadOnlyFile(const std::string& name)
        : mFd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
    }
    ~ReadOnlyFile()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isRegular() const
    {
        // Asks about the open descriptor, not the name, so the answer holds for the very file that
        // is read.
        struct stat info {};
        return mFd >= 0 && ::fstat(mFd, &info) == 0 && S_ISREG(info.st_mode);
    }

    // Reads up to size bytes; fewer at the end of the file or on an error.
    std::size_t read(unsigned char* buffer, std::size_t size) const
    {
        std::size_t done = 0;
        // One read may return less than asked, so it repeats until the buffer is full, the file
        // ends or an error other than an interruption occurs.
        while (done < size) {
            const ssize_t got = ::read(mFd, buffer + done, size - done);
            if (got > 0)
                done += static_cast<std::size_t>(got);
            else if (got < 0 && errno == EINTR)
                continue;
            else
                break;
        }
        return done;
    }

private:
    int mFd;
};

} // namespace

GifSizeResult ReadGifSize(const std::string& fileName, std::int16_t& width, std::int16_t& height)
{
    // A name with a NUL byte in it names no file the system can open.
    if (fileName.empty() || fileName.find('\0') != std::string::npos)
        return GifSizeResult::CannotOpen;
    const ReadOnlyFile file(fileName);
    if (!file.isRegular())
        return GifSizeResult::CannotOpen;

    unsigned char bytes[SizeBytesEnd] = {};
    const std::size_t got = file.read(bytes, SizeBytesEnd);
    return gifSizeOfBytes(std::string_view(reinterpret_cast<const char*>(bytes), got), width, height);
}

GifSizeResult gifSizeOfBytes(std::string_view bytes, std::int16_t& width, std::int16_t& height)
{
    const std::size_t got = bytes.size();
    if (got < 6 || (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a"))
        return GifSizeResult::NotAGif;
    if (got < SizeBytesEnd)
        return GifSizeResult::NotAGif;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The low byte comes first: 0x40 0x01 gives 0x0140, a width of 320.
    width = static_cast<std::int16_t>(byte(6) | (byte(7) << 8));
    height = static_cast<std::int16_t>(byte(8) | (byte(9) << 8));
    return GifSizeResult::Read;
}

} // namespace webloom
