/*
 * Writes the page's objects into a body buffer first and puts the head and the surrounding
 * elements together afterwards. The order matters: appendObjectHtml5 records in the shared
 * Html5Context what the objects use, and the style sheets and the hidden heading are worked out
 * from that record. The finished body is then copied into the main element. Page text and
 * addresses pass through appendHtmlText, while markLine and the style sheets go in as they are.
 */
#include "core/html/html5document.h"

#include "core/html/html5context.h"
#include "core/html/html5objects.h"
#include "core/html/html5style.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"
#include "core/html/htmltext.h"
#include "core/html/textdirection.h"

namespace webloom {

namespace {

void endLine(std::string& out) { out += "\r\n"; }

void appendLine(std::string& out, std::string_view line)
{
    out += line;
    endLine(out);
}

std::string backgroundUrl(const PageRecord& page, OutputVersion version)
{
    if (version == OutputVersion::Server)
        return cssUrlOf(page.backgroundServerLocation());
    return standardFileUrl(page.backgroundPicture());
}

} // namespace

std::string compileHtml5Page(const PageRecord& page, const HtmlOutput& output, int markedIndex,
                             std::string_view markLine)
{
    Html5Context context(page, output);

    std::string body;
    const std::string action = formAction(page);
    if (!action.empty()) {
        body += "<form action=\"";
        appendHtmlText(body, urlOf(action));
        body += "\" method=\"post\">";
        endLine(body);
    }
    // Objects count from 0, so a markedIndex outside 0 to count() - 1, such as -1, matches none
    // and markLine is left out. The mark falls inside the form when there is one.
    for (int i = 0; i < page.count(); ++i) {
        if (i == markedIndex) {
            body += markLine;
            endLine(body);
        }
        appendObjectHtml5(body, page.object(i), i, context);
    }
    // Tests the same string as the opening tag did, so both tags are written or neither is.
    if (!action.empty()) {
        appendLine(body, "</form>");
    }

    std::string out;
    out.reserve(body.size() + 512);
    appendLine(out, "<!DOCTYPE html>");
    // The direction test below uses this resolved value, not the raw setting, so lang and dir
    // agree.
    const std::string language = output.language.empty() ? std::string("en") : output.language;
    out += "<html lang=\"";
    appendHtmlText(out, language);
    out += '"';
    if (isWrittenRightToLeft(language))
        out += " dir=\"rtl\"";
    appendLine(out, ">");
    appendLine(out, "<head>");
    appendLine(out, "<meta charset=\"utf-8\">");
    appendLine(out, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    out += "<title>";
    appendHtmlText(out, context.pageName());
    appendLine(out, "</title>");
    if (const std::string& description = page.properties().value(PageProperty::Description); hasText(description)) {
        out += "<meta name=\"description\" content=\"";
        appendHtmlText(out, description);
        appendLine(out, "\">");
    }
    if (!output.siteIcon.empty()) {
        out += "<link rel=\"icon\" href=\"";
        appendHtmlText(out, urlOf(output.siteIcon));
        appendLine(out, "\">");
    }
    // A page without a heading of its own still has a top heading for a
    // screen reader to start from: its name, in a header before the content,
    // never shown.
    std::string header;
    if (!context.hasHeading()) {
        header = "<header><h1 style=\"position:absolute;width:1px;height:1px;overflow:hidden;"
                 "clip-path:inset(50%);white-space:nowrap\">";
        appendHtmlText(header, context.pageName());
        header += "</h1></header>";
    }
    // Asked for after the object loop, since classes used later would be missing from it. The
    // sheet goes in unescaped because browsers decode no character references inside a style
    // element.
    const std::string sheet = context.styleSheet(backgroundUrl(page, output.version));
    if (!sheet.empty()) {
        out += "<style>";
        out += sheet;
        appendLine(out, "</style>");
    }
    // A phone keeps the desktop look but fits its screen.
    const std::string narrowSheet = context.narrowStyleSheet();
    // Standing after the general sheet, these rules win at equal specificity when the screen is
    // narrow.
    if (!narrowSheet.empty()) {
        out += "<style media=\"";
        out += NarrowScreen;
        out += "\">";
        out += narrowSheet;
        appendLine(out, "</style>");
    }
    appendLine(out, "</head>");
    appendLine(out, "<body>");
    if (!header.empty())
        appendLine(out, header);
    // The whole content is the page's one main landmark.
    appendLine(out, "<main>");
    out += body;
    appendLine(out, "</main>");
    appendLine(out, "</body>");
    appendLine(out, "</html>");
    return out;
}

} // namespace webloom
