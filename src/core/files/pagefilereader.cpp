#include "core/files/pagefilereader.h"

#include "core/files/atomicfile.h"
#include "core/model/textrules.h"

#include <algorithm>
#include <cstring>

namespace webloom {

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfFileMark = 26; // Ctrl+Z

// Splits page-file bytes into lines: a CR ends a line and swallows one LF
// right after it; any other LF is an ordinary character. Lines longer than
// MaxLineLength are cut, the rest skipped. Past the end every line is empty.
class LineReader {
public:
    explicit LineReader(std::string_view bytes)
    {
        const void* mark = std::memchr(bytes.data(), EndOfFileMark, bytes.size());
        mBytes = mark ? bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(mark) - bytes.data()))
                      : bytes;
    }

    bool atEnd() const { return mPos >= mBytes.size(); }
    // The 1-based number of the line that next() reads next.
    int lineNumber() const { return mLinesRead + 1; }

    std::string_view next()
    {
        if (atEnd())
            return {};
        ++mLinesRead;
        const std::size_t start = mPos;
        std::size_t stop = mBytes.find(CarriageReturn, start);
        if (stop == std::string_view::npos) {
            stop = mBytes.size();
            mPos = stop;
        } else {
            mPos = stop + 1;
            if (mPos < mBytes.size() && mBytes[mPos] == LineFeed)
                ++mPos;
        }
        return mBytes.substr(start, std::min(stop - start, MaxLineLength));
    }

    // Skips a line without looking at it.
    void skip() { next(); }

private:
    std::string_view mBytes;
    std::size_t mPos = 0;
    int mLinesRead = 0;
};

std::string invalidMessage(const std::string& path) { return "The file " + path + " is invalid!"; }

PageFileReadResult failure(PageFileStatus status, std::string message)
{
    PageFileReadResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

// The property lines of one block of count lines (count >= 1).
Lines readBlock(LineReader& reader, std::int32_t count)
{
    Lines lines;
    lines.reserve(static_cast<std::size_t>(std::min<std::int32_t>(count, 64)));
    while (static_cast<std::int64_t>(lines.size()) < count && !reader.atEnd())
        lines.emplace_back(reader.next());
    // Cut short by the end of the file: the missing lines read as empty, but
    // a count far beyond any real object must not fill memory with them.
    const std::size_t padded = std::max(lines.size(), static_cast<std::size_t>(std::min(count, MaxPaddedLines)));
    lines.resize(padded);
    return lines;
}

} // namespace

PageFileReadResult parsePageFile(std::string_view bytes, const std::string& path)
{
    LineReader reader(bytes);
    if (reader.next() != PageFileSignature)
        return failure(PageFileStatus::Invalid, invalidMessage(path));

    PageFileReadResult result;
    PageRecord& page = result.page;
    reader.skip(); // version line
    reader.skip(); // edition line
    page.title = reader.next();
    page.backgroundPicture = reader.next();
    page.backgroundServerLocation = reader.next();

    while (!reader.atEnd()) {
        const int countLineNumber = reader.lineNumber();
        const std::string_view countLine = reader.next();
        const std::optional<std::int32_t> count = parseInteger(countLine);
        if (!count) {
            result.status = PageFileStatus::BadCountLine;
            result.message = invalidIntegerMessage(countLine);
            return result;
        }
        // An object without lines has no kind and no name: keep none.
        if (*count < 1)
            continue;
        if (!page.append(readBlock(reader, *count)))
            return failure(PageFileStatus::TooManyObjects,
                           "The file " + path + " holds more than " + std::to_string(PageRecord::MaxObjects) +
                               " objects!");
        result.objectLines.push_back(countLineNumber);
    }
    return result;
}

PageFileReadResult readPageFile(const std::string& path)
{
    const FileContents contents = readWholeFile(path);
    if (contents.error) {
        PageFileReadResult result = failure(PageFileStatus::Invalid, invalidMessage(path));
        result.readError = *contents.error;
        return result;
    }
    return parsePageFile(contents.bytes, path);
}

} // namespace webloom
