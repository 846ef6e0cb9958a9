#include "compilefile.h"

#include "core/files/pagefilereader.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"

namespace webloom {

std::optional<std::string> compileFile(const std::string& path, OutputVersion version)
{
    // Each worker thread reads every file into the same result, so that the
    // lines of one page reuse the memory of the page before.
    thread_local PageFileReadResult read;
    readPageFile(path, read);
    if (!read.readError.empty())
        return "cannot read " + path + ": " + read.readError;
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
    const WriteResult written = writeHtmlFile(read.page, path, version);
    if (!written)
        return "cannot write " + htmlFilePath(path) + ": " + written.error();
    return std::nullopt;
}

} // namespace webloom
