/*
 * Turns one line with inline markup into HTML5 by reading it into runs and letting walkTextRuns
 * drive a writer that appends tags and escaped text. The plain-text helpers read the same runs but
 * drop the tags, so they agree with the writer on what counts as markup.
 */
#include "core/html/html5inline.h"

#include "core/html/html5context.h"
#include "core/html/html5style.h"
#include "core/html/htmltext.h"
#include "core/model/textruns.h"

namespace webloom {

namespace {

class Html5Markup : public RunMarkup {
public:
    Html5Markup(std::string& out, const Html5Context& context, InlineLinks links)
        : mOut(out), mContext(context), mLinks(links)
    {
    }

    void open(RunTag tag, const std::string& link) override
    {
        // Skips the link's tag but not the text inside it, which still arrives through text().
        // close() makes the same test, or an end tag would be left without its start.
        if (tag == RunTag::Link && mLinks == InlineLinks::AsText)
            return;
        mOut += '<';
        mOut += runTagName(tag);
        if (tag == RunTag::Link) {
            mOut += " href=\"";
            appendHtmlText(mOut, mContext.linkUrl(link));
            mOut += '"';
            mLink = link;
            mLinkShowsText = false;
        }
        mOut += '>';
    }

    void close(RunTag tag) override
    {
        if (tag == RunTag::Link && mLinks == InlineLinks::AsText)
            return;
        // A link of blanks shows where it leads, as an Anchor without
        // caption does, so that it has a name.
        if (tag == RunTag::Link && !mLinkShowsText)
            appendHtmlText(mOut, hasText(mLink) ? std::string_view(mLink) : std::string_view(mContext.pageName()));
        mOut += "</";
        mOut += runTagName(tag);
        mOut += '>';
    }

    void text(std::string_view text) override
    {
        // The first run alone counts as the start of the line; a blank that opens a later run, as
        // in a bold " c" after "a", is within the line.
        appendHtmlText(mOut, text, mStarted ? TextPlace::WithinLine : TextPlace::LineStart);
        mStarted = true;
        mLinkShowsText = mLinkShowsText || hasText(text);
    }

private:
    std::string& mOut;
    const Html5Context& mContext;
    InlineLinks mLinks;
    bool mStarted = false;
    std::string mLink;           // the address of the link open, as typed
    bool mLinkShowsText = false; // whether it shows anything but blanks yet
};

} // namespace

void appendInlineHtml5(std::string& out, std::string_view line, const Html5Context& context, InlineLinks links)
{
    if (!mayHoldMarkup(line)) {
        appendHtmlText(out, line);
        return;
    }
    Html5Markup markup(out, context, links);
    walkTextRuns(readTextRuns(line).runs, markup);
}

std::string inlinePlainText(std::string_view line)
{
    return mayHoldMarkup(line) ? plainText(readTextRuns(line).runs) : std::string(line);
}

// A temporary string from inlinePlainText lives until the end of this full expression, so the view
// that hasText receives stays valid.
bool hasShownText(std::string_view line) { return hasText(mayHoldMarkup(line) ? inlinePlainText(line) : line); }

} // namespace webloom
