#pragma once

#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"

#include <cstddef>
#include <string>

namespace webloom {

// Where a page keeps an address of another file (or of a place on a page).
enum class LinkPlace {
    Background,       // the background picture's local path
    BackgroundServer, // the background picture's server location
    Picture,          // a picture's (or a linked picture's) local path
    PictureServer,    // its server location
    Anchor,           // an Anchor's link target
    ListItem,         // the action of a list item
};

// One stored address and the line that holds it.
struct PageLink {
    LinkPlace place = LinkPlace::Anchor;
    int object = -1;      // the object's index; -1 for the background
    int item = -1;        // the list item (from 0) for ListItem; else -1
    std::size_t line = 0; // the object's property line (unused for the background)
    const std::string* text = nullptr; // the address as stored; never null, may be empty
};

// Calls visit(const PageLink&) for every address the page stores, empty
// ones too, in page order: the background, then each object's picture, its
// server location and its link target or items' actions. The one reading of
// where a page's links are, for the used-files list and the site index.
template <typename Visit>
void forEachPageLink(const PageRecord& page, Visit&& visit)
{
    visit(PageLink{LinkPlace::Background, -1, -1, 0, &page.backgroundPicture()});
    visit(PageLink{LinkPlace::BackgroundServer, -1, -1, 0, &page.backgroundServerLocation()});
    for (int i = 0; i < page.count(); ++i) {
        const THTMLObject& object = page.object(i);
        const Kind kind = KindOfTag(object.line(ObjectLine::Header));
        if (kindHasPicture(kind)) {
            visit(PageLink{LinkPlace::Picture, i, -1, PictureLine::Picture, &object.line(PictureLine::Picture)});
            visit(PageLink{LinkPlace::PictureServer, i, -1, PictureLine::ServerLocation,
                           &object.line(PictureLine::ServerLocation)});
        }
        if (kind == Kind::Anchor)
            visit(PageLink{LinkPlace::Anchor, i, -1, LinkLine::Target, &object.line(LinkLine::Target)});
        if (kindItemsLink(kind))
            for (std::size_t line = ListLine::FirstItem + 1, item = 0; line < object.Lines.size(); line += 2, ++item)
                visit(PageLink{LinkPlace::ListItem, i, static_cast<int>(item), line, &object.line(line)});
    }
}

} // namespace webloom
