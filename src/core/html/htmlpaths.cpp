#include "core/html/htmlpaths.h"

#include "core/model/textrules.h"

namespace webloom {

namespace {

constexpr std::string_view FolderSeparators = "/:\\";

} // namespace

std::string htmlFilePath(std::string_view pagePath)
{
    const std::size_t dot = pagePath.rfind('.');
    std::string result;
    if (dot != std::string_view::npos && pagePath.find_first_of(FolderSeparators, dot) == std::string_view::npos)
        result = pagePath.substr(0, dot);
    else
        result = pagePath;
    result += ".htm";
    return result;
}

std::string localFileUrl(std::string_view path)
{
    if (!path.empty() && path.front() == '/')
        return "file://" + std::string(path);
    if (path.find_first_of(":\\") == std::string_view::npos)
        return std::string(path);
    std::string result = "file:///";
    result.reserve(result.size() + path.size());
    for (const char c : path)
        result += c == '\\' ? '/' : c == ':' ? '|' : c;
    return result;
}

std::string htmlFileName(std::string_view pagePath)
{
    const std::size_t separator = pagePath.find_last_of(FolderSeparators);
    std::string_view base = separator == std::string_view::npos ? pagePath : pagePath.substr(separator + 1);
    base = base.substr(0, base.find('.'));
    return lowerAscii(base) + ".htm";
}

} // namespace webloom
