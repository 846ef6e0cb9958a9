#pragma once

#include "core/display/objectdisplay.h"
#include "core/layout/pagelayout.h"
#include "core/model/pagerecord.h"

#include <QImage>

#include <string>

namespace webloom {

// A whole page drawn as its page window shows it at the top, unscrolled:
// every object measured, laid out and stretched to windowWidth (in a layout
// of its own, as a page window lays out its page), then painted
// translated to its place and clipped to its box on the page colour. The
// picture is windowWidth wide (within the 16-bit range) and as high as the
// column of objects, however high: it is drawn a band of rows at a time, so
// a tall page needs no picture of its whole size in memory. New paragraphs
// are shown. Relative picture paths are looked up in pageFolder (empty: the
// current folder). The look says whether the page is drawn as the legacy
// output shows it or as today's browsers show the HTML5 output, as a page
// window draws it with the HTML5 output on or off. The page must outlive
// the picture.
class PagePicture {
public:
    // With pictures, each picture is drawn itself where it can be decoded,
    // instead of its dashed box.
    PagePicture(const PageRecord& page, int windowWidth, const std::string& pageFolder,
                PageLook look = PageLook::Legacy, bool pictures = false);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // Where the picture drew each object.
    const PageLayout& layout() const { return mLayout; }

    // Draws the rows from top, as many as band is high, into band (width()
    // wide, Format_RGB32): the same pixels those rows have in the whole
    // picture.
    void drawRows(QImage& band, int top) const;

private:
    const PageRecord& mPage;
    PageLayout mLayout;
    DisplaySettings mSettings;
    int mWidth = 1;
    int mHeight = 1;
};

} // namespace webloom
