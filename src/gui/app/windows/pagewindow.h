#pragma once

#include "core/display/objectdisplay.h"
#include "core/layout/pagelayout.h"
#include "core/model/pagerecord.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/display/measuringcanvas.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;

namespace webloom {

struct EditState;
class Interaction;
class OutputSettings;
class PageView;

// The command that a page's Ctrl key with modifiers triggers; null when none
// has that key.
using ControlKeyCommand = std::function<QAction*(int key, Qt::KeyboardModifiers modifiers)>;

// One page window: it shows one page document through a page view, under
// the document's name as its caption, and owns the page's layout (the
// objects' boxes, in page coordinates; the view's scroll position is applied
// only where it paints and hit-tests). It follows its document: every change
// reaches the screen by one path (the layout follows the change, then
// measure what changed, relayout, fit the widths where the change asks,
// repaint). Others who want to hear of changes follow the document too.
// What the user does on the page its view tells as signals; the window is
// not the way to the document's commands.
class PageWindow : public QWidget {
    Q_OBJECT

public:
    // The document is its manager's and outlives the window. The edit state
    // is the one that every page's view shares; output says whether
    // non-visual objects are shown; the page's Ctrl keys trigger what
    // commandOfControlKey finds.
    // The page's questions (saving on close) and its failures are shown over
    // the window through interaction.
    PageWindow(PageDocument& document, EditState& editState, const OutputSettings& output, Interaction& interaction,
               ControlKeyCommand commandOfControlKey);
    ~PageWindow() override;

    PageDocument& document() { return mDocument; }
    const PageDocument& document() const { return mDocument; }
    PageView& view() { return *mView; }
    const PageView& view() const { return *mView; }
    // Where the objects stand on the page and how large they are. A page
    // waiting to be measured has boxes without size: readers that need the
    // sizes call ensureMeasured first.
    PageLayout& layout() { return mLayout; }
    const PageLayout& layout() const { return mLayout; }

    // The caption is the page's identity; as a file name it is the page
    // file's path. The title bar adds the modified mark to it while the page
    // has unsaved changes; the caption itself never holds the mark.
    QString caption() const { return mDocument.fileName(); }
    void setCaption(const QString& caption);
    // Gives the title bar the caption, once the window is in its frame: the
    // frame shortens its title again at each step of its making.
    void showTitle();
    // The caption as the title bar shows it: with "*" after it while the
    // page is modified.
    QString markedCaption() const;
    // How this window's objects are drawn and measured.
    DisplaySettings displaySettings() const;

    void pageChanged(const PageChange& change);
    // The page as it stands, just read, is measured only when it is first
    // painted, when anything reads its layout, or when the editor has time
    // (pages reopened at start behind the front one), as the window is now
    // in its frame; so is a page read into it again before then. Until then
    // its boxes have no size; afterwards they are what measuring at once
    // would have given.
    void measureWhenSeen();
    bool awaitsMeasuring() const { return mAwaitsMeasuring; }
    // Every reader of the objects' boxes or of the column calls this first.
    void ensureMeasured();
    // Measures up to count more objects of the waiting page, and shows the
    // page once the last is measured, as ensureMeasured would: true while
    // some still wait. A huge page is so measured in slices between events.
    bool measureWaiting(int count);
    // Enough objects that a slice is worth an event round, few enough that
    // the slowest (hundreds of long lines each) keep a round short.
    static constexpr int ObjectsPerSlice = 8;
    // The view switch "&Non-Visual Objects" changed: new paragraphs are
    // measured again and the page shown as after a change of them.
    void nonVisualSwitched();
    // A picture or link target that the page uses changed on disk: every
    // object is measured and shown again.
    void usedFilesChanged();
    // The output settings changed: when the look of their output did (the
    // HTML5 output switched), every object is measured again in the new
    // look and the page shown as after a read.
    void outputChanged();

    // The size the display gave the object measured last.
    MeasuredSize measuredSize() const { return mMeasured; }
    // The name of the object whose dialog is open (empty for a new object),
    // so that its name check lets it keep its own name.
    const std::string& editedObjectName() const { return mEditedObjectName; }
    void setEditedObjectName(std::string name) { mEditedObjectName = std::move(name); }

    // Stacks the objects' boxes as a column and shows them.
    void Relayout();
    // Scroll margin of one window height, then every object whose content
    // fits is stretched to the window's width minus 35.
    void FormResize();
    void repaintObject(int index);

    int outerWidth() const;
    int outerHeight() const;

    // The save prompt; true when the window may close.
    bool FormCloseQuery();
    // Control-key combinations for the main commands (Alt is not looked at,
    // nor Shift but for Ctrl+Shift+Z, Redo), through the commands' own
    // actions; true when the key was one of them.
    bool FormKeyDown(QKeyEvent& event);

signals:
    // The window agreed to close (its page saved or its changes given up);
    // it goes once the events under way have run, and its document with it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override;

private:
    const PageRecord& record() const { return mDocument.page(); }
    // The size protocol: measures the object with the display, without
    // drawing, and gives its box the measured size.
    void measureObject(int index);
    bool isFrameMinimized() const;
    // The one path from a change to the screen.
    void showChange(const PageChange& change);
    // Every object measured again, the column laid out and fitted.
    void measureAll();

    // The title bar shows the caption, with the modified mark.
    void showCaption(const QString& caption);

    const OutputSettings& mOutput;
    Interaction& mInteraction;
    ControlKeyCommand mCommandOfControlKey;
    PageDocument& mDocument;
    PageView* mView = nullptr;
    PageLayout mLayout;
    // The look the layout was measured in.
    PageLook mLook;
    // Kept for the window's life, so its fonts are made once.
    MeasuringCanvas mMeasuring;
    MeasuredSize mMeasured;
    std::string mEditedObjectName;
    bool mAwaitsMeasuring = false;
    int mWaitingMeasured = 0; // how many objects of the waiting page are measured
    // How the waiting page is measured (as when it was read) and the widths
    // it is fitted to in turn (when it was read and at each resize since).
    DisplaySettings mWaitingSettings;
    std::vector<int> mWaitingWidths;
};

} // namespace webloom
