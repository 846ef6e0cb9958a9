#pragma once

#include "core/files/filestamp.h"
#include "core/files/pagefilereader.h"
#include "core/history/pagehistory.h"
#include "core/html/htmloutput.h"
#include "core/model/pagerecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>


namespace webloom {

struct FileDialogRequest;
class Interaction;
class PageFileWatch;
class PageRecoveryCopy;
class RecoverySession;
class UsedFilesWatch;

// How a save of one page ended: Refused when the page file was changed on
// disk by another program and the user would not overwrite it.
enum class SaveOutcome { Saved, Cancelled, Failed, Refused };

// How compiling one page ended: NotSaved when an untitled page's save was
// declined or failed, so nothing was compiled; Failed when the HTML file
// could not be written (and that was shown).
enum class CompileOutcome { Compiled, Failed, NotSaved };

// The open and save dialogs of page files.
FileDialogRequest pageFileRequest(const QString& title, const QString& proposedName);

// One open page: its record, the name of its page file (or a name such as
// page1 while untitled), the watches on that file and on the files the page
// uses, its recovery copy, and
// saving, reading again and compiling. It hears every change of its record
// and passes it on as signals, so that whoever shows or follows the page
// (its window, the docks, the copy) hears it directly. Questions and
// failures go through the Interaction, over the widget set as the dialog
// parent.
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
    PageDocument(Interaction& interaction, RecoverySession* session, QObject* parent = nullptr);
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

    // The widget over which this page's questions and messages are shown.
    void setDialogParent(QWidget* parent) { mDialogParent = parent; }
    QWidget* dialogParent() const { return mDialogParent; }
    Interaction& interaction() { return mInteraction; }

    // Takes the objects, title and background of the page read from the file
    // at path, in state stamp; reports a bad count line. The page's history
    // starts again.
    void takeReadPage(const QString& path, const FileStamp& stamp, PageFileReadResult result);
    // Reads the page file again in place of the page; a file that is no
    // longer a page file is shown and changes nothing (false).
    bool reload();
    // Asks for a path when alwaysAsk or when the page is untitled, and before
    // overwriting a file that another program changed since it was read or
    // saved. A failed write is shown and leaves the page as it was.
    SaveOutcome save(bool alwaysAsk);
    // Writes the page file at path and takes it, made absolute, as the page's
    // file; a failure is shown (false).
    bool writeTo(const QString& path);
    // Compiles the page into its HTML file as output says; an untitled page
    // is saved first (NotSaved when that does not happen). On success the
    // status line to show is in compiledStatus. output is asked for once
    // the page has its file.
    CompileOutcome compile(const std::function<HtmlOutput(const std::string& pagePath)>& output,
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
    Interaction& mInteraction;
    PageRecord mPage;
    PageHistory mHistory{mPage};
    QString mFileName;
    PageFileWatch* mFileWatch = nullptr;
    UsedFilesWatch* mUsedFiles = nullptr;
    PageRecoveryCopy* mRecoveryCopy = nullptr;
    QPointer<QWidget> mDialogParent;
};

} // namespace webloom
