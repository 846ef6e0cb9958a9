#pragma once

#include <QString>

namespace webloom {

// The path made absolute against the current folder, with "." and ".."
// taken out, so that a page keeps naming the same file wherever the
// editor's current folder is later. An empty path stays empty.
QString absolutePath(const QString& path);

} // namespace webloom
