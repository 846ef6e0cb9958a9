/*
 * Lays a page out as the bytes of its file in a buffer sized beforehand, then hands them to the
 * atomic write. The order is the one the reader relies on: header lines, objects, then the
 * properties' block.
 */
#include "core/files/pagefilewriter.h"

#include "core/files/atomicfile.h"
#include "core/files/pagefilelimits.h"
#include "core/files/pagefilereader.h"

namespace webloom {

namespace {

// Fills a buffer sized beforehand to the exact length of the file.
class LineWriter {
public:
    explicit LineWriter(char* out) : mOut(out) {}

    void line(std::string_view text)
    {
        // A replaced character still takes one byte, so a line fills its size plus 2, as
        // pageFileSize counted; dropping or expanding characters would break that match.
        for (const char c : text)
            *mOut++ = (c == '\r' || c == 26) ? ' ' : c;
        *mOut++ = '\r';
        *mOut++ = '\n';
    }

private:
    char* mOut;
};

} // namespace

std::string pageFileText(const PageRecord& page)
{
    std::string text(pageFileSize(page).bytes, '\0');
    LineWriter out(text.data());
    out.line(PageFileSignature);
    out.line(PageFileVersionLine);
    out.line(PageFileEditionLine);
    out.line(page.title());
    out.line(page.backgroundPicture());
    out.line(page.backgroundServerLocation());
    for (int i = 0; i < page.count(); ++i) {
        const Lines& lines = page.object(i).Lines;
        out.line(std::to_string(lines.size()));
        for (const std::string& line : lines)
            out.line(line);
    }
    if (const PageProperties& properties = page.properties(); !properties.empty()) {
        // The header counts as one of the block's lines; the reader takes it off again before it
        // reads the properties.
        out.line(std::to_string(1 + properties.entries().size()));
        out.line(PagePropertiesHeader);
        for (const auto& [name, value] : properties.entries())
            out.line(name + ":" + value);
    }
    return text;
}

WriteResult writePageFile(const std::string& path, const PageRecord& page)
{
    // A file that the reader would refuse is not written: the old one stays.
    if (const PageFileLimit limit = passedLimit(page.count(), pageFileSize(page)); limit != PageFileLimit::None)
        return WriteResult::failure(pageFileLimitReason(limit));
    // Reached only within the limits, so the text built here is at most MaxPageFileBytes long.
    return writeFileAtomically(path, pageFileText(page), FileRole::Kept);
}

} // namespace webloom
