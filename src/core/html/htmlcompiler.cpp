/*
 * Builds a page's HTML in memory and writes it beside the page file. Both compile functions meet
 * in compilePageWithMark, which hands the HTML5 form to compileHtml5Page and writes the legacy
 * form itself, object by object. writeHtmlFile first completes the output settings through
 * outputForPage, then compiles, then replaces the file in one step.
 */
#include "core/html/htmlcompiler.h"

#include "core/files/atomicfile.h"
#include "core/files/picturepath.h"
#include "core/html/html5document.h"
#include "core/html/htmlpaths.h"
#include "core/html/objecthtml.h"
#include "core/html/siteicon.h"
#include "core/model/objectkinds.h"

namespace webloom {

namespace {

void appendLine(std::string& out, std::string_view a, std::string_view b = {}, std::string_view c = {})
{
    out += a;
    out += b;
    out += c;
    out += "\r\n";
}

// Output is roughly the property lines plus a few tags per line, so one
// allocation up front avoids regrowing the buffer on big pages.
std::size_t estimatedSize(const PageRecord& page)
{
    // A title of 10 bytes, no backgrounds and two lines of 20 and 30 bytes give 256 + 10 + 52 + 62
    // = 380. A low estimate costs a reallocation, not output.
    std::size_t size = 256 + page.title().size() + page.backgroundPicture().size() + page.backgroundServerLocation().size();
    for (int i = 0; i < page.count(); ++i)
        for (const std::string& line : page.object(i).Lines)
            size += line.size() + 32;
    return size;
}

} // namespace

std::string formAction(const PageRecord& page)
{
    for (int i = 0; i < page.count(); ++i) {
        const THTMLObject& object = page.object(i);
        // The first submit button decides even when its action is empty; a later button with an
        // action is not consulted, and the page then gets no form.
        if (KindOfTag(object.line(ObjectLine::Header)) == Kind::SubmitButton)
            return object.line(ButtonLine::Action);
    }
    return {};
}

std::string compilePage(const PageRecord& page, const HtmlOutput& output)
{
    // The loop's indices start at 0, so -1 matches no object and the mark is left out.
    return compilePageWithMark(page, output, -1, {});
}

std::string compilePageWithMark(const PageRecord& page, const HtmlOutput& output, int markedIndex,
                                std::string_view markLine)
{
    if (output.html5)
        return compileHtml5Page(page, output, markedIndex, markLine);
    const OutputVersion version = output.version;
    std::string out;
    out.reserve(estimatedSize(page));

    appendLine(out, "<HTML>");
    appendLine(out, "<HEAD>");
    appendLine(out, "<TITLE>", page.title(), "</TITLE>");
    appendLine(out, "</HEAD>");
    // Each version reads its own background field without falling back on the other: a Server page
    // with just a local picture gets a plain body.
    if (version == OutputVersion::Server && !page.backgroundServerLocation().empty())
        appendLine(out, "<BODY BACKGROUND=\"", page.backgroundServerLocation(), "\">");
    else if (version == OutputVersion::Local && !page.backgroundPicture().empty())
        appendLine(out, "<BODY BACKGROUND=\"", localFileUrl(page.backgroundPicture()), "\">");
    else
        appendLine(out, "<BODY>");

    // Read once and kept, so that the opening and closing form tags depend on the same value and
    // stay paired.
    const std::string action = formAction(page);
    if (!action.empty())
        appendLine(out, "<FORM ACTION=\"", action, "\" METHOD=POST>");
    for (int i = 0; i < page.count(); ++i) {
        if (i == markedIndex)
            appendLine(out, markLine);
        appendObjectHtml(out, page.object(i), version);
    }
    if (!action.empty())
        appendLine(out, "</FORM>");

    appendLine(out, "</BODY>");
    appendLine(out, "</HTML>");
    return out;
}

std::string pageFileName(std::string_view pagePath)
{
    // C:\WEB\HOME.PAG gives HOME.PAG. A path without a separator is returned whole, and one ending
    // in a separator gives an empty name.
    const std::size_t separator = pagePath.find_last_of("/:\\");
    return std::string(separator == std::string_view::npos ? pagePath : pagePath.substr(separator + 1));
}

// Works on its own copy, so the caller's settings stay as they were.
HtmlOutput outputForPage(HtmlOutput output, std::string_view pagePath)
{
    if (output.pageName.empty())
        output.pageName = pageFileName(pagePath);
    if (output.pageFolder.empty())
        output.pageFolder = pageFolder(pagePath);
    // Unlike the name and the folder, the icon is looked up even when output already holds one,
    // and the result replaces it.
    if (output.html5)
        output.siteIcon = siteIconBeside(pagePath);
    return output;
}

WriteResult writeHtmlFile(const PageRecord& page, const std::string& pagePath, const HtmlOutput& output)
{
    // A page file whose name already ends in ".htm" would be overwritten by
    // its own HTML and lost.
    const std::string htmlPath = htmlFilePath(pagePath);
    // Checked before compiling, so a refusal touches no file.
    if (htmlPath == pagePath)
        return WriteResult::failure("The HTML file would replace the page file");
    return writeFileAtomically(htmlPath, compilePage(page, outputForPage(output, pagePath)), FileRole::Derived);
}

} // namespace webloom
