/*
 * Turns a page into the bytes of a page file and writes them to disk. The length is computed
 * first, then a buffer of exactly that length is filled through a bare pointer with no bounds
 * check. Sizing and filling must therefore cover the same lines: one added to pageFileText needs
 * its bytes in fileSize too.
 */
#include "core/files/pagefilewriter.h"

#include "core/files/atomicfile.h"
#include "core/files/pagefilereader.h"

namespace webloom {

namespace {

// Fills a buffer sized beforehand to the exact length of the file.
class LineWriter {
public:
    explicit LineWriter(char* out) : mOut(out) {}

    void line(std::string_view text)
    {
        // One character goes out for each one read, so a replacement never changes the length
        // computed beforehand.
        for (const char c : text)
            *mOut++ = (c == '\r' || c == 26) ? ' ' : c;
        *mOut++ = '\r';
        *mOut++ = '\n';
    }

private:
    char* mOut;
};

// Gives the width of a count line as std::to_string writes it: 120 shrinks to 12, then 1, giving
// 3; 0 gives 1.
std::size_t decimalDigits(std::size_t n)
{
    std::size_t digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

std::size_t fileSize(const PageRecord& page)
{
    // The 6 * 2 is the CR LF after each of the six header lines.
    std::size_t size = PageFileSignature.size() + PageFileVersionLine.size() + PageFileEditionLine.size() +
                       page.title().size() + page.backgroundPicture().size() + page.backgroundServerLocation().size() +
                       6 * 2;
    for (int i = 0; i < page.count(); ++i) {
        const Lines& lines = page.object(i).Lines;
        size += decimalDigits(lines.size()) + 2;
        for (const std::string& line : lines)
            size += line.size() + 2;
    }
    return size;
}

} // namespace

std::string pageFileText(const PageRecord& page)
{
    std::string text(fileSize(page), '\0');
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
    return text;
}

WriteResult writePageFile(const std::string& path, const PageRecord& page)
{
    return writeFileAtomically(path, pageFileText(page), FileRole::Kept);
}

} // namespace webloom
