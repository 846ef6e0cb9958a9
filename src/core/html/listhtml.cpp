/*
 * Builds the HTML of the three list kinds in one pass over the item and link pairs. The nesting
 * level of the last item written drives the list tags: a deeper item opens lists before it, a
 * shallower one closes them. The style tags, when there are any, stand on lines of their own
 * around the whole list.
 */
#include "core/html/listhtml.h"

#include "core/html/styletags.h"
#include "core/model/objectkinds.h"
#include "core/model/textrules.h"

#include <string_view>

namespace webloom {

namespace {

void appendRepeated(std::string& out, std::string_view line, int times)
{
    for (int i = 0; i < times; ++i) {
        out += line;
        out += "\r\n";
    }
}

void appendItem(std::string& out, Kind kind, std::string_view text, std::string_view link)
{
    // A plain list also sits inside UL tags, but its items end in a BR instead of starting with
    // LI.
    const bool plain = kind == Kind::List;
    if (!plain)
        out += "<LI>";
    if (link.empty()) {
        out += text;
    } else {
        out += "<A HREF=\"";
        out += link;
        out += "\">";
        out += text;
        out += "</A>";
    }
    if (plain)
        out += "<BR>";
    out += "\r\n";
}

} // namespace

void appendListHtml(std::string& out, const THTMLObject& object, Kind kind)
{
    // Nested lists repeat the tag of the outer one, so one list never mixes OL and UL.
    const std::string_view open = kind == Kind::EnumeratedList ? "<OL>" : "<UL>";
    const std::string_view close = kind == Kind::EnumeratedList ? "</OL>" : "</UL>";
    const StyleTags style(object);

    if (!style.empty()) {
        style.appendOpening(out);
        out += "\r\n";
    }
    appendRepeated(out, open, 1);

    int previousLevel = 0;
    for (std::size_t i = ListLine::FirstItem; i < object.Lines.size(); i += 2) {
        const ListItem item = splitListItem(object.Lines[i]);
        if (item.level < previousLevel)
            appendRepeated(out, close, previousLevel - item.level);
        else if (item.level > previousLevel)
            appendRepeated(out, open, item.level - previousLevel);
        appendItem(out, kind, item.text, object.line(i + 1));
        previousLevel = item.level;
    }
    // One more than the level, for the list opened before the loop. Levels 0, 2, 1 open 1 + 2
    // lists, close 1 on the way and 2 here.
    appendRepeated(out, close, previousLevel + 1);

    if (!style.empty()) {
        style.appendClosing(out);
        out += "\r\n";
    }
}

} // namespace webloom
