/*
 * Makes a path absolute without resolving links or needing the file to exist.
 */
#include "gui/app/documents/absolutepath.h"

#include "gui/display/filenametext.h"

#include <filesystem>

namespace webloom {

QString absolutePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    // Given an error code, absolute() returns an empty path instead of throwing.
    std::error_code ignored;
    const std::filesystem::path absolute =
        std::filesystem::absolute(fileNameBytes(path), ignored).lexically_normal();
    return absolute.empty() ? path : fileNameText(absolute.string());
}

} // namespace webloom
