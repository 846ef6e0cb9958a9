#pragma once

#include "core/model/htmlobject.h"
#include "core/model/objectkinds.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// The page window's record: the ordered objects of one page, its title and
// background, and the flags that track saving and undeleting. Every change of
// order goes through MoveObject; every insertion appends first.
class PageRecord {
public:
    static constexpr int MaxObjects = 512;
    static constexpr int NoSelection = 1024;

    // Objects, in page order.
    int count() const { return static_cast<int>(mObjects.size()); }
    int lastIndex() const { return count() - 1; }
    bool isFull() const { return count() >= MaxObjects; }
    THTMLObject& object(int index) { return *mObjects[static_cast<std::size_t>(index)]; }
    const THTMLObject& object(int index) const { return *mObjects[static_cast<std::size_t>(index)]; }

    // Appends at the end of the order; returns the new object, or nullptr
    // (and changes nothing) when the page already holds MaxObjects.
    THTMLObject* append(Lines lines);
    // Takes the object out of the page; the others close up.
    std::unique_ptr<THTMLObject> removeAt(int index);

    // Moves the object at from to index to; sets the modified flag unless
    // from equals to. Does not relayout.
    void MoveObject(int from, int to);
    // Stacks the objects edge to edge from the top, 5 pixels from the left,
    // shifted by the scroll positions.
    void Relayout(int horizontalScroll, int verticalScroll);
    // Sets the width of every object whose minimum width fits the window's
    // outer width minus 35 to exactly that; the others keep theirs.
    void stretchToWidth(int windowWidth);

    int IndexOfObject(const THTMLObject* object) const; // -1 when not on the page
    // The first object whose band Top..Top+Height (both edges included)
    // holds y; -1 when none does (the click is on the page itself).
    int hitTest(int y) const;
    // Index of the first selected object, NoSelection when none.
    int SelectedIndex() const;
    void clearSelection();
    // Sum of the heights of the objects before index.
    int heightBefore(int index) const;

    // Whether some object's name (line 1) equals name, with only A..Z folded.
    bool NameExists(std::string_view name) const;
    // Kind name + the smallest number from 0 that gives a free name.
    std::string DefaultName(Kind kind) const;

    std::string title;
    std::string backgroundPicture;
    std::string backgroundServerLocation;
    bool modified = false;
    bool untitled = false;
    bool undeleteAvailable = false;
    Lines undeleteBuffer;
    int undeletePosition = 0;

private:
    std::vector<std::unique_ptr<THTMLObject>> mObjects;
};

} // namespace webloom
