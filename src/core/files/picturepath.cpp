/*
 * Takes the folder part of a page's path and puts it before stored paths that are relative.
 */
#include "core/files/picturepath.h"

namespace webloom {

std::string pageFolder(std::string_view pagePath)
{
    const std::size_t slash = pagePath.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    return std::string(pagePath.substr(0, slash + 1));
}

std::string resolvedLocalPath(std::string_view storedPath, std::string_view folder)
{
    const bool relative = !storedPath.empty() && storedPath.front() != '/' &&
                          storedPath.find_first_of(":\\") == std::string_view::npos;
    if (!relative || folder.empty())
        return std::string(storedPath);
    std::string path(folder);
    // Folders "/a" and "/a/" both turn "b.gif" into "/a/b.gif".
    if (path.back() != '/')
        path += '/';
    path += storedPath;
    return path;
}

} // namespace webloom
