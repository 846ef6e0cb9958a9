/*
 * Holds one site at a time, in the dock, and opens, checks and renames its pages. A rename and its
 * undo take the same path: find the pages concerned, refuse if an open one has unsaved changes,
 * change the files, and let followRename bring the open pages and the dock in line. The dock is
 * made when first needed, and until then site() is empty. registerActions has to run before that,
 * because the dock uses its actions.
 */
#include "gui/app/commands/sitecommands.h"

#include "core/files/profilefile.h"
#include "core/files/wholefile.h"
#include "core/html/htmlpaths.h"
#include "core/site/renamejournal.h"
#include "core/site/renameplan.h"
#include "core/site/siterename.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/docks/problemsdock.h"
#include "gui/app/docks/sitedock.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/editing/interaction.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace webloom {

namespace {

constexpr const char* Section = "Webloom";
constexpr const char* SiteKey = "Site";
// Lines of changes the question lists before it says how many more there are.
constexpr int ListedChanges = 20;

QString text(const std::string& bytes) { return QString::fromStdString(bytes); }

// Shortens a path for messages: with root "/w/site/", "/w/site/news/a.wbl" becomes "news/a.wbl". A
// path outside the root, or the root itself, is given whole.
std::string shown(const std::string& path, const std::string& root)
{
    return path.starts_with(root) && path.size() > root.size() ? path.substr(root.size()) : path;
}

// "Rename news.wbl to latest.wbl? 3 links in 1 page change:" and the changes.
QString renameQuestion(const RenamePlan& plan)
{
    // The plan must hold at least one move. The first is the rename that was asked for; the loop
    // below names the moves that come with it.
    const FileMove& move = plan.moves.front();
    QString question = QStringLiteral("Rename %1 to %2?").arg(text(shown(move.from, plan.root)), text(shown(move.to, plan.root)));
    for (std::size_t i = 1; i < plan.moves.size(); ++i)
        question += QStringLiteral("\n%1 becomes %2.").arg(text(shown(plan.moves[i].from, plan.root)),
                                                         text(shown(plan.moves[i].to, plan.root)));
    question += QStringLiteral("\n\n%1 change:").arg(text(changeSummary(plan)));
    // Counts every change, also those past the limit, so that the rest can be told: of 23 changes
    // 20 are listed, followed by "... and 3 more".
    int listed = 0;
    for (const PageRewrite& rewrite : plan.rewrites)
        for (const LinkChange& change : rewrite.changes)
            if (listed++ < ListedChanges)
                question += QStringLiteral("\n%1:%2: %3 -> %4")
                                .arg(text(shown(rewrite.path, plan.root)))
                                .arg(change.line)
                                .arg(text(change.from), text(change.to));
    if (listed > ListedChanges)
        question += QStringLiteral("\n... and %1 more").arg(listed - ListedChanges);
    return question;
}

} // namespace

SiteCommands::SiteCommands(PageWindows& pages, FileCommands& files, CompileCommands& compiling,
                           Interaction& interaction, ProfileFile& profile, QMainWindow& host)
    : mPages(pages), mFiles(files), mCompiling(compiling), mInteraction(interaction), mProfile(profile), mHost(host)
{
}

void SiteCommands::registerActions(ActionRegistry& actions)
{
    actions.add({.id = "file.openSite", .text = "Open &Site…", .hint = "Choose the folder of a site and show its pages"},
                [this] { chooseSite(); });
    mShowAction = &actions.add(
        {.id = "view.site", .text = "&Site", .hint = "Show or hide the pages of the site", .checkable = true}, [this] {
            // Qt has already toggled the item when this runs, so checked means that the dock is
            // wanted. Without a site there is nothing to show, and a folder is asked for instead.
            if (mShowAction->isChecked() && site().isEmpty())
                chooseSite();
            else
                makeDock().setVisible(mShowAction->isChecked());
            // Set from the dock's real state, because dismissing the folder question would
            // otherwise leave the item checked with no dock on screen.
            mShowAction->setChecked(mDock && mDock->isVisible());
        });
    actions.add({.id = "compile.checkSite",
                 .text = "Check &Site",
                 .hint = "Look for problems in every page of the site"},
                [this] { checkSite(); });
    mUndoAction = &actions.add(
        {.id = "site.undoRename", .text = "Undo Rename", .hint = "Take the last rename of the site back, names and links"},
        [this] { undoRename(); });
}

SiteDock& SiteCommands::makeDock()
{
    // Later calls return the same dock, so its signals are connected only once.
    if (mDock)
        return *mDock;
    // The main window is the parent and deletes the dock.
    mDock = new SiteDock(&mHost);
    mHost.addDockWidget(Qt::LeftDockWidgetArea, mDock);
    mDock->tools().addAction(mUndoAction);
    connect(mDock, &SiteDock::openRequested, this, [this](const QString& path) { mFiles.openOrActivate(path); });
    connect(mDock, &SiteDock::renameRequested, this, [this](const QString& path) { rename(path); });
    QAction* item = mShowAction;
    SiteDock* dock = mDock;
    QMainWindow* window = &mHost;
    // Follows a dock closed by its own button. Minimizing or hiding the window makes the dock
    // invisible too, but that is not the user's choice, so the item keeps its state then. The
    // signal's flag is ignored, as it also changes when a tabbed dock loses or gains the front.
    connect(mDock, &QDockWidget::visibilityChanged, item, [window, item, dock](bool) {
        if (!window->isMinimized() && window->isVisible())
            item->setChecked(dock->isVisible());
    });
    return *mDock;
}

QString SiteCommands::site() const { return mDock ? mDock->site() : QString(); }

void SiteCommands::openSite(const QString& folder)
{
    // Tested before anything changes, so a wrong folder leaves the current site open.
    if (!QFileInfo(folder).isDir()) {
        mInteraction.showError(&mHost, QStringLiteral("The site folder %1 is not there.").arg(folder));
        return;
    }
    SiteDock& dock = makeDock();
    // Comes before setSite, so that a rename cut short in an earlier run is settled before the
    // dock is given the folder. If that fails, the error is shown and the site opens all the same.
    const FinishedRename finished = finishInterruptedRename(QFileInfo(folder).canonicalFilePath().toStdString() + "/");
    if (finished.found && !finished.result)
        mInteraction.showError(&mHost, text(finished.result.error));
    dock.setSite(folder);
    dock.show();
    mShowAction->setChecked(true);
    // Written after setSite, because profileEntries asks the dock for the folder. A failed write
    // is not reported; the site is open either way.
    static_cast<void>(mProfile.WriteProfileStrings(Section, profileEntries()));
}

void SiteCommands::chooseSite()
{
    QString start = site();
    // The folder of the current saved page takes precedence over the open site as the place where
    // the question starts.
    if (const PageDocument* document = mPages.documents().currentDocument(); document && !document->untitled())
        start = QFileInfo(document->fileName()).absolutePath();
    if (const std::optional<QString> folder = mInteraction.folderName(&mHost, QStringLiteral("Open Site"), start))
        openSite(*folder);
}

void SiteCommands::restore()
{
    // A site that is already open is not replaced by the stored one.
    if (!site().isEmpty())
        return;
    const std::string kept = mProfile.GetProfileString(Section, SiteKey, "");
    // Tested here as well as in openSite, so that a folder deleted or moved since the last run
    // passes without an error message at start.
    if (!kept.empty() && QFileInfo(text(kept)).isDir())
        openSite(text(kept));
}

std::vector<std::pair<std::string, std::string>> SiteCommands::profileEntries() const
{
    const std::string folder = site().toStdString();
    // No site leaves the profile as it was; a path with a line break cannot be a value.
    if (folder.empty() || folder.find_first_of("\r\n") != std::string::npos)
        return {};
    return {{SiteKey, folder}};
}

bool SiteCommands::openPagesAllow(const std::vector<std::string>& paths)
{
    // Stops at the first page that is open and modified; pages that are not open pass. Callers
    // must ask before they change files, because followRename reads the touched pages again from
    // disk.
    for (const std::string& path : paths)
        if (const PageDocument* document = mPages.documents().documentOfFile(text(path)); document && document->modified()) {
            mInteraction.showError(&mHost, QStringLiteral("The page %1 has unsaved changes, and the rename rewrites "
                                                          "its file. Save it first; nothing was renamed.")
                                               .arg(text(path)));
            return false;
        }
    return true;
}

void SiteCommands::followRename(const std::vector<std::pair<std::string, std::string>>& moved,
                                const std::vector<std::string>& rewritten)
{
    // Each open page takes the name its file has now, then reads it again,
    // so that window and file agree.
    for (PageDocument* document : mPages.documents().documents()) {
        // An untitled page has no file that could have moved or been rewritten.
        if (document->untitled())
            continue;
        const std::string path = document->pagePath();
        std::string now = path;
        // The moves apply in order, each to the outcome of those before. A folder's move carries
        // the pages in it: "/s/news" to "/s/latest" turns "/s/news/a.wbl" into "/s/latest/a.wbl".
        // The added slash keeps "/s/newsletter/a.wbl" out of it.
        for (const auto& [from, to] : moved)
            if (now == from)
                now = to;
            else if (now.starts_with(from + "/"))
                now = to + now.substr(from.size());
        // The rewritten paths are names after the move, so the new name is looked up, not the old
        // one. A page that kept its name but had links changed is found this way.
        const bool touched = now != path || std::find(rewritten.begin(), rewritten.end(), now) != rewritten.end();
        if (!touched)
            continue;
        // The new name comes before the reload, since the file is no longer at the old one.
        if (now != path)
            document->setFileName(text(now));
        // A page that cannot be read is reported, and the remaining pages are still brought up to
        // date.
        if (const FileResult read = document->reload(); !read)
            mInteraction.showError(&mHost, read.error());
    }
    if (mDock)
        mDock->refresh();
}

void SiteCommands::rename(const QString& path, const QString& newPath)
{
    if (!mDock || site().isEmpty())
        return;
    QString target = newPath;
    // Without a new path the user is asked, starting from the present name; dismissing the prompt,
    // emptying it or leaving the name unchanged ends the rename quietly.
    if (target.isEmpty()) {
        const QFileInfo file(path);
        const std::optional<QString> name = mInteraction.inputText(&mHost, QStringLiteral("Rename"),
                                                                   QStringLiteral("New name or path in the site:"),
                                                                   file.fileName(), 4096);
        if (!name || name->isEmpty() || *name == file.fileName())
            return;
        // A name with a leading slash is taken as a whole path, any other as relative to the
        // file's own folder: "old/news.wbl" given for "/s/news.wbl" leads to "/s/old/news.wbl".
        target = name->startsWith(QLatin1Char('/')) ? *name : file.absolutePath() + QLatin1Char('/') + *name;
    }
    // Loaded anew for each rename, so the plan does not rest on an index from before earlier
    // changes.
    const LoadedSite site = loadSite(this->site().toStdString());
    const PlannedRename planned = planRename(site.index, path.toStdString(), target.toStdString());
    if (!planned) {
        mInteraction.showError(&mHost, text(planned.error));
        return;
    }
    const RenamePlan& plan = *planned.plan;
    // The files still have their old names at this point, so the rewrites are looked up by before,
    // not by path.
    std::vector<std::string> touched;
    for (const PageRewrite& rewrite : plan.rewrites)
        touched.push_back(rewrite.before);
    // A page that moves counts as touched even when none of its links change, because it is
    // reloaded under its new name.
    for (PageDocument* document : mPages.documents().documents())
        if (!document->untitled() && QFileInfo(document->fileName()).absoluteFilePath().startsWith(path))
            touched.push_back(document->pagePath());
    if (!openPagesAllow(touched))
        return;
    // Up to here nothing has been written, so any answer but Yes leaves the site as it was.
    if (mInteraction.confirm(&mHost, renameQuestion(plan)) != Answer::Yes)
        return;
    // After a failure the dock lists the folder again, but the open pages keep their names and
    // contents.
    if (const RenameResult result = applyRename(plan); !result) {
        mInteraction.showError(&mHost, text(result.error));
        mDock->refresh();
        return;
    }
    std::vector<std::pair<std::string, std::string>> moved;
    for (const FileMove& move : plan.moves)
        moved.emplace_back(move.from, move.to);
    // Now the names after the rename are needed, as followRename compares them with the pages' new
    // names.
    std::vector<std::string> rewritten;
    for (const PageRewrite& rewrite : plan.rewrites)
        rewritten.push_back(rewrite.path);
    followRename(moved, rewritten);
    mHost.statusBar()->showMessage(QStringLiteral("Renamed %1 to %2: %3")
                                       .arg(text(shown(plan.moves.front().from, plan.root)),
                                            text(shown(plan.moves.front().to, plan.root)), text(changeSummary(plan))));
}

void SiteCommands::checkSite()
{
    if (site().isEmpty()) {
        chooseSite();
        // The folder question can be dismissed, so the site is tested again before the check.
        if (site().isEmpty())
            return;
    }
    mCompiling.checkSite(site());
    // The exchange gives true from the second check on, so the connection is made once. Otherwise
    // each check would add another, and one click in the list would ask for the page several
    // times.
    if (!std::exchange(mProblemsFollowed, true))
        connect(mCompiling.problemsDock(), &ProblemsDock::openRequested, this,
                [this](const QString& path) { mFiles.openOrActivate(path); });
}

void SiteCommands::undoRename()
{
    if (site().isEmpty())
        return;
    const std::string root = site().toStdString();
    const FileContents record = readWholeFile(root + RenameUndoName);
    // The record is read here only to learn which open pages the undo would touch. If it is
    // missing or unreadable, that test is skipped and undoLastRename reports the outcome.
    const std::optional<RenamePlan> last = record.error ? std::nullopt : planOfJournal(record.bytes);
    if (last) {
        // The rename has been done, so the open pages go by the names after it: path for the
        // rewrites and to for the moves.
        std::vector<std::string> touched;
        for (const PageRewrite& rewrite : last->rewrites)
            touched.push_back(rewrite.path);
        for (const FileMove& move : last->moves)
            touched.push_back(move.to);
        if (!openPagesAllow(touched))
            return;
    }
    RenamePlan undone;
    if (const RenameResult result = undoLastRename(root, &undone); !result) {
        mInteraction.showError(&mHost, text(result.error));
        return;
    }
    // followRename needs the moves in the direction just carried out. If the rename took a.wbl to
    // b.wbl, undone still says so, and the reversed plan leads from b.wbl to a.wbl.
    const RenamePlan back = reversedPlan(undone);
    std::vector<std::pair<std::string, std::string>> moved;
    for (const FileMove& move : back.moves)
        moved.emplace_back(move.from, move.to);
    std::vector<std::string> rewritten;
    for (const PageRewrite& rewrite : back.rewrites)
        rewritten.push_back(rewrite.path);
    followRename(moved, rewritten);
    // The message names the rename that was taken back, so it uses undone in its original
    // direction rather than back.
    mHost.statusBar()->showMessage(QStringLiteral("Undone: Rename %1 to %2")
                                       .arg(text(shown(undone.moves.front().from, undone.root)),
                                            text(shown(undone.moves.front().to, undone.root))));
}

} // namespace webloom
