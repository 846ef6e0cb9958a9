#include "gui/app/documents/absolutepath.h"

#include <QFile>

#include <filesystem>

namespace webloom {

QString absolutePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    std::error_code ignored;
    const std::filesystem::path absolute =
        std::filesystem::absolute(QFile::encodeName(path).toStdString(), ignored).lexically_normal();
    return absolute.empty() ? path : QFile::decodeName(QByteArray::fromStdString(absolute.string()));
}

} // namespace webloom
