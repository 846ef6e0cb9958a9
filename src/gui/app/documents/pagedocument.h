#pragma once

#include "core/files/filestamp.h"
#include "core/files/pagefilereader.h"
#include "core/history/pagehistory.h"
#include "core/html/htmloutput.h"
#include "core/model/pagerecord.h"
#include "gui/app/documents/fileresult.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>


namespace webloom {

class FileWatchHub;
class PageFileWatch;
class PageRecoveryCopy;
class RecoverySession;
class UsedFilesWatch;

// One open page: its record, the name of its page file (or a name such as
// page1 while untitled), the watches on that file and on the files the page
// uses, its recovery copy, and
// saving, reading again and compiling. It hears every change of its record
// and passes it on as signals, so that whoever shows or follows the page
// (its window, the docks, the copy) hears it directly. It asks no
// questions and shows nothing: reading and writing return a FileResult,
// and a change of its file on disk is told by its file watch, for the
// windows' side to ask about.
//
// The record is the document's own: others see it only as const, so that
// every change of the page's content goes through its history (and can be
// undone), and the few changes that are no step (selecting, becoming
// untitled) through the operations below. The page's modified flag is the
// one place that says whether it has unsaved changes; the history alone
// moves it, by its clean point (where the page was last saved, made or
// read), and the record's notes tell each transition.
class PageDocument : public QObject, public PageListener, public HistoryListener {
    Q_OBJECT

public:
    // Without a session the page keeps no recovery copy.
    // Its files are watched on watches, the editor's shared watcher.
    PageDocument(RecoverySession* session, FileWatchHub& watches, QObject* parent = nullptr);
    ~PageDocument() override;

    const PageRecord& page() const { return mPage; }
    PageHistory& history() { return mHistory; }
    const PageHistory& history() const { return mHistory; }

    // Whether the page has changes that its file lacks, as its history's
    // clean point says; an untitled page has no file yet.
    bool modified() const { return mPage.modified(); }
    bool untitled() const { return mPage.untitled(); }
    // Makes the object at index the only selected one (NoSelection: none);
    // no step of the history, and the modified flag stays.
    void select(int index);
    // The page has no file yet: its first save asks for a path.
    void markUntitled();

    // The page's identity; as a file name it is the page file's path.
    QString fileName() const { return mFileName; }
    void setFileName(const QString& name);
    std::string pagePath() const;
    // Where the page's relative paths are looked up: its file's folder, or
    // the current folder while it is untitled.
    std::string pageFolder() const;

    PageFileWatch& fileWatch() { return *mFileWatch; }
    // None when the editor keeps no copies.
    PageRecoveryCopy* recoveryCopy() { return mRecoveryCopy; }

    // Takes the objects, title and background of the page read from the file
    // at path, in state stamp; a bad count line is the result's warning. The
    // page's history starts again.
    FileResult takeReadPage(const QString& path, const FileStamp& stamp, PageFileReadResult result);
    // Reads the page file again in place of the page; a file that is no
    // longer a page file fails and changes nothing.
    FileResult reload();
    // Whether the page file holds this very page, byte for byte, as after a
    // rename away and back: reading it again would lose and bring nothing.
    bool fileHoldsThePage() const;
    // Writes the page file at path and takes it, made absolute, as the page's
    // file; a failed write leaves the page as it was.
    FileResult writeTo(const QString& path);
    // Compiles the page, which has its file, into its HTML file as output
    // says. On success the status line to show is in compiledStatus.
    FileResult compile(const std::function<HtmlOutput(const std::string& pagePath)>& output,
                       QString& compiledStatus);

    void pageChanged(const PageChange& change) override;
    void historyChanged() override;

signals:
    // Every change of the record, as it heard it.
    void changed(const PageChange& change);
    // What the page holds changed (objects, title, background), or the page
    // became modified without a change (its file went away). Selecting is
    // no change of content.
    void contentChanged();
    // A selection was made, or the selected object left.
    void selectionChanged();
    // The modified flag went from one state to the other.
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& name);
    // The page is in its file at path now.
    void saved(const QString& path);
    // What Undo and Redo would do on this page has changed.
    void historyStepsChanged();
    // A picture or link target that the page uses changed on disk.
    void usedFilesChanged();

private:
    PageRecord mPage;
    PageHistory mHistory{mPage};
    QString mFileName;
    PageFileWatch* mFileWatch = nullptr;
    UsedFilesWatch* mUsedFiles = nullptr;
    PageRecoveryCopy* mRecoveryCopy = nullptr;
};

} // namespace webloom
