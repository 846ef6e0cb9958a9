/*
 * Derives the HTML file's path from a page path and turns local picture paths into file addresses.
 * Both address forms share fileUrlOf and differ only in what replaces a colon. Escaping works byte
 * by byte, after separators have been replaced.
 */
#include "core/html/htmlpaths.h"

#include "core/model/textrules.h"

namespace webloom {

namespace {

constexpr std::string_view FolderSeparators = "/:\\";

bool needsEscape(unsigned char c)
{
    return c <= 0x20 || c >= 0x7F || c == '%' || c == '#' || c == '?' || c == '"';
}

void appendEscaped(std::string& out, char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (!needsEscape(byte)) {
        out += c;
        return;
    }
    out += '%';
    appendHexByte(out, byte);
}

} // namespace

std::string htmlFilePath(std::string_view pagePath)
{
    const std::size_t dot = pagePath.rfind('.');
    std::string result;
    // The dot must belong to the file name: in my.site/page it lies in the folder, so the result
    // is my.site/page.htm.
    if (dot != std::string_view::npos && pagePath.find_first_of(FolderSeparators, dot) == std::string_view::npos)
        result = pagePath.substr(0, dot);
    else
        result = pagePath;
    result += ".htm";
    return result;
}

namespace {

std::string fileUrlOf(std::string_view path, char colonReplacement)
{
    std::string result;
    result.reserve(path.size() + 8);
    // Tested first, so an absolute POSIX path that contains a colon keeps it and is not taken for
    // a drive path.
    if (!path.empty() && path.front() == '/') {
        result = "file://";
        for (const char c : path)
            appendEscaped(result, c);
    } else if (path.find_first_of(":\\") == std::string_view::npos) {
        for (const char c : path)
            appendEscaped(result, c);
    } else {
        result = "file:///";
        for (const char c : path)
            appendEscaped(result, c == '\\' ? '/' : c == ':' ? colonReplacement : c);
    }
    return result;
}

} // namespace

std::string localFileUrl(std::string_view path) { return fileUrlOf(path, '|'); }

std::string standardFileUrl(std::string_view path) { return fileUrlOf(path, ':'); }

std::string htmlFileName(std::string_view pagePath)
{
    const std::string path = htmlFilePath(pagePath);
    const std::size_t separator = path.find_last_of(FolderSeparators);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace webloom
