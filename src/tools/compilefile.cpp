#include "compilefile.h"

#include "core/files/pagefilereader.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"
#include "readfailure.h"

namespace webloom {

std::optional<ToolFailure> compileFile(const std::string& path, const HtmlOutput& output)
{
    // Each worker thread reads every file into the same result, so that the
    // lines of one page reuse the memory of the page before.
    thread_local PageFileReadResult read;
    readPageFile(path, read);
    if (std::optional<std::string> failure = readFailureMessage(path, read))
        return ToolFailure{std::move(*failure)};
    const WriteResult written = writeHtmlFile(read.page, path, output);
    if (!written)
        return ToolFailure{"cannot write " + htmlFilePath(path) + ": " + written.error(), FailedWriteStatus};
    return std::nullopt;
}

} // namespace webloom
