#include "compilefile.h"

#include "core/files/pagefilereader.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"

namespace webloom {

std::optional<std::string> compileFile(const std::string& path, OutputVersion version)
{
    const PageFileReadResult read = readPageFile(path);
    switch (read.status) {
    case PageFileStatus::Ok:
        break;
    case PageFileStatus::BadCountLine:
        // The conversion message names only the bad line, not the file.
        return path + ": " + read.message;
    case PageFileStatus::Invalid:
    case PageFileStatus::TooManyObjects:
        return read.message;
    }
    if (const auto reason = writeHtmlFile(read.page, path, version))
        return "cannot write " + htmlFilePath(path) + ": " + *reason;
    return std::nullopt;
}

} // namespace webloom
