/*
 * Writes a list object as nested HTML lists in one pass over its items. A stack with an entry per
 * open list tells how deep the output is, and each item's level decides how many lists to close or
 * open before it is written. The outer list must be opened before the first item and everything
 * closed after the last; an object without items still gives an empty list.
 */
#include "core/html/html5lists.h"

#include "core/html/html5inline.h"

#include "core/html/html5style.h"
#include "core/html/htmltext.h"
#include "core/model/textrules.h"

#include <string_view>
#include <vector>

namespace webloom {

namespace {

void endLine(std::string& out) { out += "\r\n"; }

// Between openOuter and closeAll the stack is never empty, which the calls to mItemOpen.back()
// rely on. This needs levels of 0 or more, as a negative one would close the outer list too.
class ListWriter {
public:
    ListWriter(std::string& out, Kind kind, const Html5Style& style, Html5Context& context)
        : mOut(out), mStyle(style), mContext(context),
          mTag(kind == Kind::EnumeratedList ? "ol" : "ul"), mPlain(kind == Kind::List)
    {
    }

    void openOuter()
    {
        std::string classes;
        if (mPlain)
            addClass(classes, "plain");
        if (mStyle.hasHeading())
            addClass(classes, "size-h" + std::to_string(mStyle.heading()));
        openList(classes);
    }

    // Leaves its li open, because a deeper item that follows has to nest inside it; the next item
    // at this level or above, or closeAll, ends it.
    void item(int level, std::string_view text, std::string_view link)
    {
        while (depth() > level + 1)
            closeList();
        // Levels 0, 2, 0: the first item leaves depth 1. The second needs depth 3, so one list
        // opens inside the first item, then an unmarked item and another list inside that. The
        // third closes two lists, back to depth 1, and closeItem then ends the first item.
        while (depth() < level + 1) {
            if (!mItemOpen.back()) {
                // A level skipped: an item of its own holds the deeper list,
                // without a mark of its own and without counting.
                mOut += "<li class=\"plain\">";
                mContext.useClass("plain-item");
                mItemOpen.back() = true;
            }
            // openOuter has already registered this class for a plain list, so it is enough to
            // name it here.
            openList(mPlain ? "plain" : "");
        }
        // Ends the previous item of the same list; in a list just opened it does nothing.
        closeItem();
        mOut += "<li>";
        mItemOpen.back() = true;
        if (!link.empty()) {
            mOut += "<a href=\"";
            appendHtmlText(mOut, mContext.linkUrl(link));
            mOut += "\">";
        }
        mStyle.openPhrase(mOut);
        // A linked item without text shows where it leads, as a link does;
        // inside its link, the text's own links are text.
        if (hasShownText(text) || link.empty())
            appendInlineHtml5(mOut, text, mContext, link.empty() ? InlineLinks::Written : InlineLinks::AsText);
        else
            appendHtmlText(mOut, hasText(link) ? link : std::string_view(mContext.pageName()));
        mStyle.closePhrase(mOut);
        if (!link.empty())
            mOut += "</a>";
    }

    void closeAll()
    {
        while (depth() > 0)
            closeList();
    }

private:
    std::string& mOut;
    const Html5Style& mStyle;
    Html5Context& mContext;
    std::string_view mTag;
    bool mPlain;
    std::vector<bool> mItemOpen; // per open list: whether an item of it is open

    int depth() const { return static_cast<int>(mItemOpen.size()); }

    void addClass(std::string& classes, const std::string& name)
    {
        mContext.useClass(name);
        if (!classes.empty())
            classes += ' ';
        classes += name;
    }

    void openList(std::string_view classes)
    {
        // A nested list starts on the line of the item that holds it, so that line is ended first.
        if (!mItemOpen.empty())
            endLine(mOut);
        mOut += '<';
        mOut += mTag;
        if (!classes.empty()) {
            mOut += " class=\"";
            mOut += classes;
            mOut += '"';
        }
        mOut += '>';
        endLine(mOut);
        mItemOpen.push_back(false);
    }

    void closeItem()
    {
        if (mItemOpen.back()) {
            mOut += "</li>";
            endLine(mOut);
            mItemOpen.back() = false;
        }
    }

    void closeList()
    {
        closeItem();
        mOut += "</";
        mOut += mTag;
        mOut += '>';
        // The entry now on top belongs to the enclosing list, whose item is still open and gets
        // its end tag after this one. That is why the line is ended here for the outermost list
        // alone.
        mItemOpen.pop_back();
        if (mItemOpen.empty())
            endLine(mOut);
    }
};

} // namespace

void appendListHtml5(std::string& out, const THTMLObject& object, Kind kind, Html5Context& context)
{
    const Html5Style style(object);
    ListWriter list(out, kind, style, context);
    list.openOuter();
    // Lines come in pairs, the item's text at i and its link at i + 1, hence the step of 2.
    for (std::size_t i = ListLine::FirstItem; i < object.Lines.size(); i += 2) {
        const ListItem item = splitListItem(object.Lines[i]);
        list.item(item.level, item.text, object.line(i + 1));
    }
    list.closeAll();
}

} // namespace webloom
