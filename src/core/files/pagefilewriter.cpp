#include "core/files/pagefilewriter.h"

#include "core/files/atomicfile.h"
#include "core/files/pagefilereader.h"

namespace webloom {

namespace {

void appendLine(std::string& text, std::string_view line)
{
    const std::size_t start = text.size();
    text.append(line);
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] == '\r' || text[i] == 26)
            text[i] = ' ';
    text.append("\r\n");
}

std::size_t estimatedSize(const PageRecord& page)
{
    std::size_t size = 128 + page.title.size() + page.backgroundPicture.size() + page.backgroundServerLocation.size();
    for (int i = 0; i < page.count(); ++i) {
        size += 8;
        for (const std::string& line : page.object(i).Lines)
            size += line.size() + 2;
    }
    return size;
}

} // namespace

std::string pageFileText(const PageRecord& page)
{
    std::string text;
    text.reserve(estimatedSize(page));
    appendLine(text, PageFileSignature);
    appendLine(text, PageFileVersionLine);
    appendLine(text, PageFileEditionLine);
    appendLine(text, page.title);
    appendLine(text, page.backgroundPicture);
    appendLine(text, page.backgroundServerLocation);
    for (int i = 0; i < page.count(); ++i) {
        const Lines& lines = page.object(i).Lines;
        appendLine(text, std::to_string(lines.size()));
        for (const std::string& line : lines)
            appendLine(text, line);
    }
    return text;
}

std::optional<std::string> writePageFile(const std::string& path, const PageRecord& page)
{
    return writeFileAtomically(path, pageFileText(page));
}

} // namespace webloom
