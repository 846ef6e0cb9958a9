#pragma once

#include "core/model/htmlobject.h"
#include "core/model/objectkinds.h"
#include "core/model/pagechange.h"
#include "core/model/pageproperties.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace webloom {

// The page window's record: the ordered objects of one page, its title and
// background, and the flags that track saving and undeleting. It is the one
// place that changes a page: every change goes through an operation below,
// which sets the modified flag where editing does and then tells every
// listener what happened (see PageChange). An operation called by a listener
// while it hears a change is refused. It keeps which object is selected;
// where the objects stand and how large they are drawn is not the page's but
// each view's own layout (PageLayout), which follows these notes.
//
// Any number of listeners may subscribe (the page window, and whatever else
// wants to hear that the page changed); each hears every change once, in the
// order they subscribed. A listener must outlive its subscription.
class PageRecord {
public:
    static constexpr int MaxObjects = 512;
    static constexpr int NoSelection = 1024;

    // How an inserted object joins the page: placed from the palette or
    // pasted or undeleted, it becomes the one selected object; pasted or
    // undeleted, the window also fits the widths at once.
    enum class InsertMode { Place, Paste };

    PageRecord() = default;
    // Moving a record moves the page, never the listeners: each record keeps
    // its own subscribers.
    PageRecord(PageRecord&&) noexcept = default;
    PageRecord& operator=(PageRecord&&) noexcept = default;

    // Hearing a page's changes is no change of it: a reader that holds the
    // record only to look at it may subscribe too.
    void addListener(PageListener& listener) const;
    void removeListener(PageListener& listener) const;

    // Objects, in page order.
    int count() const { return static_cast<int>(mObjects.size()); }
    int lastIndex() const { return count() - 1; }
    bool isFull() const { return count() >= MaxObjects; }
    const THTMLObject& object(int index) const { return *mObjects[static_cast<std::size_t>(index)]; }

    const std::string& title() const { return mTitle; }
    const std::string& backgroundPicture() const { return mBackgroundPicture; }
    const std::string& backgroundServerLocation() const { return mBackgroundServerLocation; }
    // The page's own properties (the description, ...).
    const PageProperties& properties() const { return mProperties; }
    bool modified() const { return mModified; }
    bool untitled() const { return mUntitled; }
    bool undeleteAvailable() const { return mUndeleteAvailable; }
    // What Undelete would bring back and where (empty lines when nothing is
    // kept), so that whoever takes a step back can put them back as they were.
    const Lines& undeleteLines() const { return mUndeleteLines; }
    int undeletePosition() const { return mUndeletePosition; }

    // Building a page as a file is read: appends at the end without setting
    // the modified flag. Returns the new object, or nullptr (and changes
    // nothing) when the page already holds MaxObjects.
    const THTMLObject* append(Lines lines);
    // Editing: puts an object with lines at position (the end when position
    // is past it; the object there and all after it move down by one) and
    // sets the modified flag. Returns the index, or -1 (and changes nothing)
    // on a full page.
    int insert(Lines lines, int position, InsertMode mode);
    // The object's lines after its dialog; sets the modified flag.
    void replaceLines(int index, Lines lines);
    // Moves the object at from to index to; sets the modified flag unless
    // from equals to. Listeners hear of a new column either way.
    void MoveObject(int from, int to);
    // Takes the object out of the page; the others close up. Sets the
    // modified flag. Returns the object's lines.
    Lines remove(int index);
    // What Undelete will bring back and where; changes no flag but the one
    // that makes Undelete available.
    void keepForUndelete(Lines lines, int position);
    // Undelete has nothing to bring back, as on a page just made or read.
    void forgetUndelete();
    // Brings back the object kept for undelete, at its old index (or the end
    // when the page has become shorter), as the selected object, under its own
    // name unless another object has taken that name meanwhile; sets the
    // modified flag. Returns the index, or -1 (and changes nothing) when
    // nothing is kept or the page is full.
    int undelete();
    // Both set the modified flag, even when the text is the one held.
    void setTitle(std::string title);
    void setBackground(std::string picture, std::string serverLocation);
    // The page property name set to value (empty takes it away); sets the
    // modified flag, even when the value is the one held.
    void setProperty(std::string_view name, std::string value);
    // Makes the object at index the only selected one; NoSelection (or any
    // index off the page) selects none. Reports a selection change even when
    // the object was selected already. The modified flag is left alone.
    void select(int index);
    // The page is in its file now: modified and untitled are cleared.
    void markSaved();
    // The page is back as it was when last saved (or made, or read), though
    // not written again: modified is cleared (listeners hear it only when it
    // was set), untitled stays as it is.
    void markUnmodified();
    // No file holds the page any more (its file went away): modified, as
    // after a change, though nothing on the page changed.
    void markModified();
    // The page has no file yet: a save asks for a path.
    void markUntitled();
    // Takes over the objects, texts and flags of a page that was read; the
    // listeners stay and hear that everything changed.
    void load(PageRecord read);

    // Reading a page file straight into the record, with one change for the
    // whole page instead of one per object. startReading empties the record
    // as a new one is, without a word to the listeners, and keeps its objects
    // and their lines for readObject and readLine to hand out again, so a
    // batch that reads file after file into one record makes no object and
    // no line anew once warm. readTexts sets the title and background;
    // readProperty sets a page property (an empty value sets none);
    // readObject puts an object without lines at the end (the page must not
    // be full); readLine appends a line to it.
    // finishReading marks the page as in its file and tells the listeners
    // once that everything changed.
    void startReading();
    void readTexts(std::string title, std::string picture, std::string serverLocation);
    void readProperty(std::string_view name, std::string value) { mProperties.set(name, std::move(value)); }
    void readObject();
    void readLine(std::string_view text)
    {
        if (mReading.read < mReading.lines->size()) {
            // clear and append: the line's memory serves again, by the
            // shortest path the string has.
            std::string& line = (*mReading.lines)[mReading.read];
            line.clear();
            line.append(text);
            ++mReading.read;
        } else {
            readExtraLine(text);
        }
    }
    void finishReading();

    int IndexOfObject(const THTMLObject* object) const; // -1 when not on the page
    // Index of the selected object, NoSelection when none.
    int SelectedIndex() const;
    bool isSelected(int index) const
    {
        return mSelected.object && mSelected.object == mObjects[static_cast<std::size_t>(index)].get();
    }

    // Whether some object's name (line 1) equals name, with only A..Z folded.
    bool NameExists(std::string_view name) const;
    // Kind name + the smallest number from 0 that gives a free name.
    std::string DefaultName(Kind kind) const;

private:
    // Subscribers stay with the record they subscribed to when its contents
    // move to or from another record.
    struct Listeners {
        Listeners() = default;
        Listeners(Listeners&&) noexcept {}
        Listeners& operator=(Listeners&&) noexcept { return *this; }
        std::vector<PageListener*> list;
        bool notifying = false;
    };

    THTMLObject& appendObject(Lines lines);
    void rotate(int from, int to);
    // Clears the selection and lists the object that had it, if any.
    std::vector<const THTMLObject*> deselectAll();
    void addIndices(std::vector<int>& indices, const std::vector<const THTMLObject*>& objects) const;
    void notify(const PageChange& change);
    // Ends the object that readObject put last: it keeps the lines read.
    void closeReadObject();
    // readLine past the lines the object had before.
    void readExtraLine(std::string_view text);
    // Tells the listeners that everything changed, as after load.
    void notifyWholePage(bool wasModified, bool wasUntitled, bool wasSelected);
    // True, after stopping a debug build, when an operation is called while
    // the listeners hear a change: it is then refused and changes nothing.
    bool refusedWhileNotifying() const;
    // Sets the modified flag and tells how it went.
    PageChange::Transition setModified(bool modified);

    std::vector<std::unique_ptr<THTMLObject>> mObjects;
    std::vector<std::unique_ptr<THTMLObject>> mSpareObjects; // kept by startReading
    std::vector<std::string> mSpareLines;                    // lines an object read had no use for
    // The object that readObject put last and the count of lines read into
    // it; a move hands them to the record that now holds the object.
    struct ReadCursor {
        Lines* lines = nullptr;
        std::size_t read = 0;
        ReadCursor() = default;
        ReadCursor(ReadCursor&& other) noexcept : lines(std::exchange(other.lines, nullptr)), read(other.read) {}
        ReadCursor& operator=(ReadCursor&& other) noexcept
        {
            lines = std::exchange(other.lines, nullptr);
            read = other.read;
            return *this;
        }
    } mReading;
    struct {
        bool modified = false;
        bool untitled = false;
        bool selected = false;
    } mBeforeReading; // for the one change that finishReading reports
    // The selected object, held by identity so that it stays selected as
    // others come, go and move; a move hands it to the record that now
    // holds the object.
    struct Selection {
        const THTMLObject* object = nullptr;
        Selection() = default;
        Selection(Selection&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
        Selection& operator=(Selection&& other) noexcept
        {
            object = std::exchange(other.object, nullptr);
            return *this;
        }
    } mSelected;
    std::string mTitle;
    std::string mBackgroundPicture;
    std::string mBackgroundServerLocation;
    PageProperties mProperties;
    bool mModified = false;
    bool mUntitled = false;
    bool mUndeleteAvailable = false;
    Lines mUndeleteLines;
    int mUndeletePosition = 0;
    mutable Listeners mListeners;
};

} // namespace webloom
