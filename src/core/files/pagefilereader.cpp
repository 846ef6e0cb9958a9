#include "core/files/pagefilereader.h"

#include "core/files/atomicfile.h"
#include "core/model/textrules.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfFileMark = 26; // Ctrl+Z

// Hands out a page file's bytes a piece at a time; an empty piece is the end.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::string_view nextPiece() = 0;
    // Whether the bytes ran on past the largest page file; no piece comes after.
    virtual bool tooLarge() const = 0;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : mBytes(bytes) {}
    std::string_view nextPiece() override
    {
        return mTooLarge ? std::string_view() : std::exchange(mBytes, std::string_view());
    }
    bool tooLarge() const override { return mTooLarge; }

private:
    std::string_view mBytes;
    const bool mTooLarge = mBytes.size() > MaxPageFileBytes;
};

// Reads an open file in pieces of a fixed size, so that memory is bounded by
// the page that is kept, not by the size of the file.
class FileSource final : public ByteSource {
public:
    explicit FileSource(int fd) : mFd(fd), mBuffer(std::make_unique_for_overwrite<char[]>(PieceSize)) {}
    ~FileSource() override { ::close(mFd); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::string_view nextPiece() override
    {
        for (;;) {
            if (mTooLarge)
                return {};
            const ssize_t got = ::read(mFd, mBuffer.get(), PieceSize);
            if (got >= 0) {
                // A file that grows while it is read is held to the same limit.
                mTotal += static_cast<std::size_t>(got);
                if (mTotal > MaxPageFileBytes) {
                    mTooLarge = true;
                    return {};
                }
                return {mBuffer.get(), static_cast<std::size_t>(got)};
            }
            if (errno != EINTR) {
                mError = std::strerror(errno);
                return {};
            }
        }
    }

    bool tooLarge() const override { return mTooLarge; }
    // The system's reason when a read failed; empty otherwise.
    const std::string& error() const { return mError; }

private:
    static constexpr std::size_t PieceSize = 65536;
    int mFd;
    std::unique_ptr<char[]> mBuffer;
    std::string mError;
    std::size_t mTotal = 0;
    bool mTooLarge = false;
};

// Splits page-file bytes into lines: a CR ends a line and swallows one LF
// right after it; any other LF is an ordinary character; a Ctrl+Z ends the
// file. Lines longer than MaxLineLength are cut, the rest skipped. Past the
// end every line is empty. A line is held only until the next call.
class LineReader {
public:
    explicit LineReader(ByteSource& source) : mSource(source) {}

    bool atEnd() { return !fill(); }
    // The 1-based number of the line that next() reads next.
    int lineNumber() const { return mLinesRead + 1; }
    // Whether more lines have been read than a page file may hold.
    bool pastLineLimit() const { return static_cast<std::size_t>(mLinesRead) > MaxPageFileLines; }

    std::string_view next()
    {
        if (!fill())
            return {};
        ++mLinesRead;
        mLine.clear();
        for (bool first = true;; first = false) {
            const std::string_view rest = mPiece.substr(mPos);
            const std::size_t stop = rest.find(CarriageReturn);
            const std::string_view part = rest.substr(0, stop);
            if (stop != std::string_view::npos) {
                mPos += stop + 1;
                mSkipLineFeed = true;
                if (first) // the whole line lies in this piece
                    return part.substr(0, MaxLineLength);
            }
            mLine.append(part.substr(0, MaxLineLength - std::min(mLine.size(), MaxLineLength)));
            if (stop != std::string_view::npos)
                return mLine;
            mPos = mPiece.size();
            if (!fill())
                return mLine;
        }
    }

    // Skips a line without looking at it.
    void skip() { next(); }

private:
    // Makes a byte available at mPos, after the LF that follows a CR; false
    // at the end of the file.
    bool fill()
    {
        for (;;) {
            if (mPos < mPiece.size()) {
                if (!std::exchange(mSkipLineFeed, false) || mPiece[mPos] != LineFeed)
                    return true;
                ++mPos;
                continue;
            }
            if (mLastPiece)
                return false;
            mPiece = mSource.nextPiece();
            mPos = 0;
            if (mPiece.empty()) {
                mLastPiece = true;
                return false;
            }
            if (const void* mark = std::memchr(mPiece.data(), EndOfFileMark, mPiece.size())) {
                mPiece = mPiece.substr(0, static_cast<std::size_t>(static_cast<const char*>(mark) - mPiece.data()));
                mLastPiece = true;
            }
        }
    }

    ByteSource& mSource;
    std::string_view mPiece;
    std::size_t mPos = 0;
    bool mSkipLineFeed = false;
    bool mLastPiece = false;
    std::string mLine; // a line that spans pieces, cut to MaxLineLength
    int mLinesRead = 0;
};

// A line of a file that may come from anyone, quoted for a message: printable
// ASCII as it is, other bytes as \xNN (no control character reaches a
// terminal), cut after QuotedLength characters.
std::string quotedLine(std::string_view line)
{
    constexpr std::size_t QuotedLength = 40;
    std::string quoted = "\"";
    for (std::size_t i = 0; i < line.size() && i < QuotedLength; ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            quoted += static_cast<char>(byte);
        } else {
            quoted += "\\x";
            appendHexByte(quoted, byte);
        }
    }
    if (line.size() > QuotedLength)
        quoted += "...";
    return quoted + "\"";
}

std::string signatureDetail(bool empty, std::string_view firstLine)
{
    const std::string mark(PageFileSignature);
    if (empty)
        return "It is empty; a page file starts with the line " + mark + ".";
    return "Line 1 is " + quotedLine(firstLine) + ", not the line " + mark + " that starts a page file.";
}

std::string tooManyLinesMessage(const std::string& path)
{
    return pageFileLimitMessage(PageFileLimit::Lines, path);
}

// The rest of the page properties' block, count lines after its header.
// A line without ":" or without a name before it says nothing and is passed
// over. False when the file runs past the most lines a page file holds.
bool readProperties(LineReader& reader, std::int32_t count, PageRecord& page)
{
    for (std::int32_t read = 0; read < count && !reader.atEnd(); ++read) {
        if (reader.pastLineLimit())
            return false;
        const std::string_view line = reader.next();
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && colon > 0)
            page.readProperty(line.substr(0, colon), std::string(line.substr(colon + 1)));
    }
    return true;
}

enum class BlockRead { Object, Properties, TooLarge, TooManyObjects };

// Reads one block of count lines (count >= 1): the page's properties when
// its first line is their header, else a new object at the end of the page.
// TooLarge, with the block part read, when the file runs past the most lines
// a page file holds; TooManyObjects, with nothing read, for an object on a
// full page.
BlockRead readBlock(LineReader& reader, std::int32_t count, PageRecord& page)
{
    std::int32_t read = 0;
    if (!reader.atEnd()) {
        if (reader.pastLineLimit())
            return BlockRead::TooLarge;
        const std::string_view first = reader.next();
        if (first == PagePropertiesHeader)
            return readProperties(reader, count - 1, page) ? BlockRead::Properties : BlockRead::TooLarge;
        if (page.isFull())
            return BlockRead::TooManyObjects;
        page.readObject();
        page.readLine(first);
        read = 1;
    } else {
        if (page.isFull())
            return BlockRead::TooManyObjects;
        page.readObject();
    }
    for (; read < count && !reader.atEnd(); ++read) {
        if (reader.pastLineLimit())
            return BlockRead::TooLarge;
        page.readLine(reader.next());
    }
    // Cut short by the end of the file: the missing lines read as empty, but
    // a count far beyond any real object must not fill memory with them.
    for (; read < std::min(count, MaxPaddedLines); ++read)
        page.readLine({});
    return BlockRead::Object;
}

// Empties result for a new read, keeping what memory it can.
void resetResult(PageFileReadResult& result)
{
    result.status = PageFileStatus::Ok;
    result.message.clear();
    result.readError.clear();
    result.detail.clear();
    result.objectLines.clear();
    result.page.startReading();
}

// A read that failed keeps no page.
void fail(PageFileReadResult& result, PageFileStatus status, std::string message)
{
    resetResult(result);
    result.status = status;
    result.message = std::move(message);
}

void parse(ByteSource& source, const std::string& path, PageFileReadResult& result)
{
    resetResult(result);
    LineReader reader(source);
    const bool empty = reader.atEnd();
    if (const std::string_view first = reader.next(); first != PageFileSignature) {
        if (source.tooLarge())
            return fail(result, PageFileStatus::TooLarge, pageFileTooLargeMessage(path));
        std::string detail = signatureDetail(empty, first);
        fail(result, PageFileStatus::Invalid, pageFileInvalidMessage(path));
        result.detail = std::move(detail);
        return;
    }

    PageRecord& page = result.page;
    reader.skip(); // version line
    reader.skip(); // edition line
    std::string title(reader.next());
    std::string backgroundPicture(reader.next());
    page.readTexts(std::move(title), std::move(backgroundPicture), std::string(reader.next()));

    while (!reader.atEnd()) {
        const int countLineNumber = reader.lineNumber();
        const std::string_view countLine = reader.next();
        const std::optional<std::int32_t> count = parseInteger(countLine);
        if (!count) {
            result.status = PageFileStatus::BadCountLine;
            result.message = invalidIntegerMessage(countLine);
            result.detail = "Line " + std::to_string(countLineNumber) +
                            " should give the number of lines of the next object.";
            break;
        }
        // An object without lines has no kind and no name: keep none.
        if (*count < 1)
            continue;
        switch (readBlock(reader, *count, page)) {
        case BlockRead::Object:
            result.objectLines.push_back(countLineNumber);
            break;
        case BlockRead::Properties:
            break;
        case BlockRead::TooLarge:
            return fail(result, PageFileStatus::TooLarge, tooManyLinesMessage(path));
        case BlockRead::TooManyObjects:
            return fail(result, PageFileStatus::TooManyObjects, pageFileLimitMessage(PageFileLimit::Objects, path));
        }
    }
    if (source.tooLarge())
        return fail(result, PageFileStatus::TooLarge, pageFileTooLargeMessage(path));
    if (reader.pastLineLimit())
        return fail(result, PageFileStatus::TooLarge, tooManyLinesMessage(path));
    // What was read is what the file holds.
    page.finishReading();
}

} // namespace

std::string pageFileInvalidMessage(const std::string& path) { return "The file " + path + " is invalid!"; }

std::string pageFileTooLargeMessage(const std::string& path)
{
    return pageFileLimitMessage(PageFileLimit::Bytes, path);
}

bool hasPageFileSignature(const std::string& path)
{
    std::string reason;
    const int fd = openRegularFile(path, reason);
    if (fd < 0)
        return false;
    FileSource source(fd);
    LineReader reader(source);
    return reader.next() == PageFileSignature && source.error().empty();
}

PageFileReadResult parsePageFile(std::string_view bytes, const std::string& path)
{
    MemorySource source(bytes);
    PageFileReadResult result;
    parse(source, path, result);
    return result;
}

PageFileReadResult readPageFile(const std::string& path)
{
    PageFileReadResult result;
    readPageFile(path, result);
    return result;
}

void readPageFile(const std::string& path, PageFileReadResult& result)
{
    std::string reason;
    const int fd = openRegularFile(path, reason);
    if (fd >= 0) {
        // Refused by its size before a byte is read: a huge file costs no time.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > MaxPageFileBytes) {
            ::close(fd);
            return fail(result, PageFileStatus::TooLarge, pageFileTooLargeMessage(path));
        }
        FileSource source(fd);
        parse(source, path, result);
        if (source.error().empty())
            return;
        reason = source.error();
    }
    fail(result, PageFileStatus::Invalid, pageFileInvalidMessage(path));
    result.readError = reason;
}

} // namespace webloom
