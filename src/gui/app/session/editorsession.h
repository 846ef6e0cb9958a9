#pragma once

#include <QObject>
#include <QTimer>
#include <Qt>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace webloom {

class FileCommands;
class PageDocument;
class Interaction;
class OutputSettings;
class PageRecovery;
class PageWindows;
class PreviewCommands;
class SiteCommands;
class ProfileFile;
class WindowStateKeeper;

// The editor's session, kept in the profile from one run to the next: the
// page files open, in the frame's order, and the main window's size and
// state; and at the end of a run, the recovery copies of the pages left
// unsaved. The profile is read at the start; from the end of the start's
// reopening it is written as the session changes (a page opened, closed,
// brought forward or renamed, the window resized or its state changed), one
// write a moment after the changes pause, and last at the end, so that a run
// that is killed leaves the session of a moment before. Each write is one
// replacement of the profile, with the output settings and the browser
// preview's state in their place among the window's keys.
class EditorSession : public QObject {
    Q_OBJECT

public:
    // The quiet moment after a change before the session is written.
    static constexpr int WriteDelayMs = 1000;

    // What the session reads and writes; every part outlives it.
    struct Parts {
        ProfileFile& profile;
        Interaction& interaction;
        QWidget& window; // the main window: its size and state are kept, its messages shown over it
        const WindowStateKeeper& stateKeeper;
        PageWindows& pages;
        FileCommands& files;
        PageRecovery& recovery;
        OutputSettings& output;
        PreviewCommands& preview;
        SiteCommands& site;
    };

    explicit EditorSession(Parts parts, QObject* parent = nullptr);

    // Gives the window the size that the profile keeps, and tells the state
    // to take. A value that is not a whole number is reported and the rest
    // skipped, with the normal state.
    Qt::WindowState restoreSize();
    // Reopens the page files that were open when the program last ended,
    // back to front, each measured only when the editor comes to it; those
    // that are gone or no longer page files are passed over silently. False
    // when the number of files is not a whole number (reported; nothing is
    // reopened). The session is written as it changes from then on.
    bool reopenRecordedFiles();

    // The page files to record, back to front, so that reopening them in
    // this order leaves the front one on top; untitled pages have no file.
    std::vector<std::string> filesToRecord() const;
    // The end of a run: writes the open page files and the window's state and
    // size, with the output settings and the preview's state; nothing is
    // written after it.
    void store();
    // Whether a write waits for the changes to pause.
    bool writePending() const { return mWriteSoon.isActive(); }

    // The session ends without questions: the copies of the unsaved pages
    // are brought up to date and kept, for the next start to offer; a copy
    // that cannot be written is not asked about now.
    void keepRecoveryCopies();
    // A clean exit, every change saved or given up: the copies go.
    void removeRecoveryCopies();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // The value of key as a whole number; one that is not is reported.
    std::optional<int> profileInteger(const char* key, const char* defaultValue);
    void followChanges();
    void changed();
    void write();
    void addOpenFiles(Entries& entries) const;
    void addWindow(Entries& entries) const;

    Parts mParts;
    QTimer mWriteSoon;
    bool mWritesAsItChanges = false; // from the end of the reopening to the end of the run
};

} // namespace webloom
