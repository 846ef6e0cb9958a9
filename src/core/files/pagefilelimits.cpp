/*
 * Works out how many lines and bytes a page takes as a file without building its text, and holds
 * those figures and the object count against the limits. pageFileText sizes its buffer by
 * pageFileSize, so the sums here must follow the writer line for line: a line added there and not
 * here would run past the buffer. The wording for a passed limit comes from here too.
 */
#include "core/files/pagefilelimits.h"

#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/files/wholefile.h"

namespace webloom {

namespace {

constexpr std::size_t LineEnd = 2; // CR LF

// Zero still takes one digit, so the count starts at 1; 1234 is divided three times and gives 4,
// the length std::to_string has for it.
std::size_t decimalDigits(std::size_t n)
{
    std::size_t digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

PageFileSize objectFileSize(const Lines& lines)
{
    // The extra line is the count line: an object of the lines "AB" and "" takes 3 lines and (1 +
    // 2) + (2 + 2) + (0 + 2) = 9 bytes.
    PageFileSize size{1 + lines.size(), decimalDigits(lines.size()) + LineEnd};
    for (const std::string& line : lines)
        size.bytes += line.size() + LineEnd;
    return size;
}

PageFileSize pageFileSize(const PageRecord& page)
{
    PageFileSize size{6, PageFileSignature.size() + PageFileVersionLine.size() + PageFileEditionLine.size() +
                             page.title().size() + page.backgroundPicture().size() +
                             page.backgroundServerLocation().size() + 6 * LineEnd};
    for (int i = 0; i < page.count(); ++i) {
        const PageFileSize object = objectFileSize(page.object(i).Lines);
        size.lines += object.lines;
        size.bytes += object.bytes;
    }
    if (const PageProperties& properties = page.properties(); !properties.empty()) {
        // The block's own count takes in the header but not the count line: two properties give a
        // count of 3 and add 4 lines to the file.
        const std::size_t lines = 1 + properties.entries().size();
        size.lines += 1 + lines;
        size.bytes += decimalDigits(lines) + LineEnd + PagePropertiesHeader.size() + LineEnd;
        for (const auto& [name, value] : properties.entries())
            size.bytes += name.size() + 1 + value.size() + LineEnd;
    }
    return size;
}

PageFileLimit passedLimit(int objects, PageFileSize size)
{
    // A figure equal to its limit is still within it; when several are passed, the order of these
    // tests decides which is reported.
    if (objects > PageRecord::MaxObjects)
        return PageFileLimit::Objects;
    if (size.lines > MaxPageFileLines)
        return PageFileLimit::Lines;
    if (size.bytes > MaxPageFileBytes)
        return PageFileLimit::Bytes;
    return PageFileLimit::None;
}

PageFileLimit passedLimitWith(const PageRecord& page, int index, const Lines& lines)
{
    PageFileSize size = pageFileSize(page);
    int objects = page.count();
    if (index >= 0 && index < page.count()) {
        const PageFileSize old = objectFileSize(page.object(index).Lines);
        // pageFileSize counted this object by the same sum, so the unsigned subtraction cannot
        // wrap.
        size.lines -= old.lines;
        size.bytes -= old.bytes;
    } else if (index < 0) {
        ++objects;
    }
    const PageFileSize added = objectFileSize(lines);
    size.lines += added.lines;
    size.bytes += added.bytes;
    return passedLimit(objects, size);
}

std::string pageFileLimitMessage(PageFileLimit limit, const std::string& path)
{
    switch (limit) {
    case PageFileLimit::Objects:
        return "The file " + path + " holds more than " + std::to_string(PageRecord::MaxObjects) + " objects!";
    case PageFileLimit::Lines:
        return "The file " + path + " holds more than " + std::to_string(MaxPageFileLines) + " lines!";
    case PageFileLimit::Bytes:
    case PageFileLimit::None:
        break;
    }
    return fileTooLargeMessage(path, MaxPageFileBytes);
}

std::string pageFileLimitReason(PageFileLimit limit)
{
    switch (limit) {
    case PageFileLimit::Objects:
        return "it would hold more than " + std::to_string(PageRecord::MaxObjects) + " objects";
    case PageFileLimit::Lines:
        return "it would hold more than " + std::to_string(MaxPageFileLines) + " lines";
    case PageFileLimit::Bytes:
    case PageFileLimit::None:
        break;
    }
    return "it would be larger than " + byteCountText(MaxPageFileBytes);
}

} // namespace webloom
