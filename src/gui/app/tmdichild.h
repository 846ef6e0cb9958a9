#pragma once

#include "core/display/objectdisplay.h"
#include "core/model/pagerecord.h"
#include "gui/display/measuringcanvas.h"

#include <QWidget>

#include <string>

class QKeyEvent;

namespace webloom {

class PageFileWatch;
class PageRecoveryCopy;
class PageView;
class TMainForm;

// One page window: it wraps the page's record, shows it through a page view
// and keeps its caption, the path of its page file or a name such as page1.
class TMDIChild : public QWidget {
    Q_OBJECT

public:
    explicit TMDIChild(TMainForm& form);
    ~TMDIChild() override;

    TMainForm& form() { return mForm; }
    PageRecord& page() { return mPage; }
    const PageRecord& page() const { return mPage; }
    PageView& view() { return *mView; }
    const PageView& view() const { return *mView; }
    PageFileWatch& fileWatch() { return *mFileWatch; }
    // The page's recovery copy; none when the editor keeps no copies.
    PageRecoveryCopy* recoveryCopy() { return mRecoveryCopy; }

    // The caption is the page's identity; as a file name it is the page
    // file's path.
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption);
    std::string pagePath() const;
    // Where the page's relative paths are looked up: its file's folder, or
    // the current folder while it is untitled.
    std::string pageFolder() const;
    // How this window's objects are drawn and measured.
    DisplaySettings displaySettings() const;

    // Takes the objects, title and background of a page read from a file;
    // the objects still have to be measured.
    void setPage(PageRecord page);

    // The size protocol: measures the object with the display, without
    // drawing, and gives it the measured size (also kept in the main window).
    void measureObject(int index);
    void measureAll();
    // Stacks the objects as a column under the current scroll position.
    void Relayout();
    // Scroll margin of one window height, then every object whose content
    // fits is stretched to the window's width minus 35.
    void FormResize();
    void repaintObject(int index);
    // Makes the object at index the one selected object (NoSelection: none),
    // repainting those whose mark changed.
    void selectObject(int index);

    int outerWidth() const;
    int outerHeight() const;

    // The save prompt; true when the window may close.
    bool FormCloseQuery();
    // Control-key combinations for the main commands (Shift and Alt are not
    // looked at); true when the key was one of them.
    bool FormKeyDown(QKeyEvent& event);
    // Whether the window has agreed to close and only waits to be freed.
    bool isClosed() const { return mClosed; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override;

private:
    TMainForm& mForm;
    PageRecord mPage;
    PageView* mView = nullptr;
    PageFileWatch* mFileWatch = nullptr;
    PageRecoveryCopy* mRecoveryCopy = nullptr;
    // Kept for the window's life, so its fonts are made once.
    MeasuringCanvas mMeasuring;
    bool mClosed = false;
};

} // namespace webloom
