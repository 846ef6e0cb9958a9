#pragma once

#include "core/files/writeresult.h"
#include "core/html/htmloutput.h"
#include "core/model/pagerecord.h"

#include <string>
#include <string_view>

namespace webloom {

// The whole HTML file of the page, CR LF after every line. Lines are never
// cut, however long: a cut line would leave a tag open.
// output.html5 chooses the HTML5 form (html5document.h) over the legacy one.
std::string compilePage(const PageRecord& page, const HtmlOutput& output);

// compilePage with markLine (and CR LF) written before the lines of the
// object at markedIndex, for a preview's own copy that must find the object;
// no index on the page (NoSelection, say) marks nothing.
std::string compilePageWithMark(const PageRecord& page, const HtmlOutput& output, int markedIndex,
                                std::string_view markLine);

// Line 3 of the page's first submit button, in page order; empty when the
// page has none. A non-empty action makes the whole body one form.
std::string formAction(const PageRecord& page);

// Writes compilePage to htmlFilePath(pagePath), atomically by rename and
// unflushed, as a derived output: a failed write leaves any old HTML file as it was. On failure the result holds the
// system's reason; it refuses a page file whose HTML path is the page file itself.
// The HTML5 form's page name, when output leaves it empty, is pagePath's file name.
WriteResult writeHtmlFile(const PageRecord& page, const std::string& pagePath, const HtmlOutput& output);

// output for the page file at pagePath, as every compile of a page file
// takes it: its page name and the folder its pictures are looked up in (when
// output names none) and, for the HTML5 form, the site icon found beside it.
HtmlOutput outputForPage(HtmlOutput output, std::string_view pagePath);

// The file name of a page file's path, after its last folder separator
// ("/", ":" or "").
std::string pageFileName(std::string_view pagePath);

} // namespace webloom
