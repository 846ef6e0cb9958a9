#pragma once

#include <Qt>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace webloom {

class FileCommands;
class Interaction;
class OutputSettings;
class PageRecovery;
class PageWindows;
class PreviewCommands;
class ProfileFile;
class WindowStateKeeper;

// The editor's session, kept in the profile from one run to the next: the
// page files open when the program ended, in the frame's order, and the main
// window's size and state; and at the end of a run, the recovery copies of
// the pages left unsaved. The profile is read at the start and written once,
// at the end, with the output settings and the browser preview's state in
// their place among the window's keys.
class EditorSession {
public:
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
    };

    explicit EditorSession(Parts parts);

    // Gives the window the size that the profile keeps, and tells the state
    // to take. A value that is not a whole number is reported and the rest
    // skipped, with the normal state.
    Qt::WindowState restoreSize();
    // Reopens the page files that were open when the program last ended,
    // back to front, each measured only when the editor comes to it; those
    // that are gone or no longer page files are passed over silently. False
    // when the number of files is not a whole number (reported; nothing is
    // reopened).
    bool reopenRecordedFiles();

    // The page files to record, back to front, so that reopening them in
    // this order leaves the front one on top; untitled pages have no file.
    std::vector<std::string> filesToRecord() const;
    // The end of a run: writes the open page files and the window's state and
    // size, with the output settings and the preview's state.
    void store();

    // The session ends without questions: the copies of the unsaved pages
    // are brought up to date and kept, for the next start to offer; a copy
    // that cannot be written is not asked about now.
    void keepRecoveryCopies();
    // A clean exit, every change saved or given up: the copies go.
    void removeRecoveryCopies();

private:
    // The value of key as a whole number; one that is not is reported.
    std::optional<int> profileInteger(const char* key, const char* defaultValue);
    void storeOpenFiles();
    void storeWindow();

    Parts mParts;
};

} // namespace webloom
