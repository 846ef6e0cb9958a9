/*
 * Plans the rename of a file or folder in a site without changing anything on disk. planRename
 * hands normalised paths to a Planner, which checks the names, lists the moves, and then reads
 * each page the index shows as affected to work out its new bytes. The first problem found ends
 * the work with a message and no plan, so a plan covers the whole rename or does not exist.
 * reversedPlan turns a finished plan into the one that takes it back.
 */
#include "core/site/renameplan.h"

#include "core/check/sitefiles.h"
#include "core/files/pagefilereader.h"
#include "core/files/picturepath.h"
#include "core/files/wholefile.h"
#include "core/html/htmlpaths.h"
#include "core/site/linkrewrite.h"
#include "core/site/pagefilelines.h"
#include "core/site/sitewalk.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

// The root folder "/" keeps its slash, since nothing would be left of it.
std::string withoutSlash(const std::string& path) { return path.ends_with('/') && path.size() > 1 ? path.substr(0, path.size() - 1) : path; }

// The parent keeps its closing slash: both "/s/a" and "/s/a/" give "/s/". A path without a slash
// gives an empty string, as rfind's npos plus 1 is 0.
std::string parentOf(const std::string& path)
{
    const std::string bare = withoutSlash(path);
    return bare.substr(0, bare.rfind('/') + 1);
}

std::string nameOf(const std::string& path)
{
    const std::string bare = withoutSlash(path);
    return bare.substr(bare.rfind('/') + 1);
}

// lstat does not follow links, so a symbolic link whose target is gone still counts as an existing
// name. The slash has to go first, because with it the system would follow the link.
bool lexists(const std::string& path)
{
    struct stat status {};
    return ::lstat(withoutSlash(path).c_str(), &status) == 0;
}

// Unlike lexists this follows links, so a link to a folder counts as a folder.
bool isFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(withoutSlash(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Why name cannot be a file's name here; empty when it can.
std::string nameProblem(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return "it is empty or a folder step";
    if (name.front() == '.')
        return "a name starting with \".\" is hidden, and the site leaves it out";
    if (name.size() > NAME_MAX)
        return "it is longer than " + std::to_string(NAME_MAX) + " bytes";
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed and pass for
    // control characters.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "it holds a control character";
    return {};
}

// Why a rename cannot move (or, with rewritten, write over) the file or
// folder at path; empty when it can.
std::string writeProblem(const std::string& path, bool rewritten)
{
    const std::string bare = withoutSlash(path);
    const std::string folder = parentOf(bare);
    char real[PATH_MAX];
    if (!::realpath(folder.c_str(), real))
        return "The folder " + folder + " cannot be reached: " + std::strerror(errno);
    // realpath gives no closing slash, so one is added before comparing. For the folder "/" that
    // makes "//", which the second test lets through.
    if (std::string(real) + "/" != folder && std::string(real) != "/")
        return "The folder " + folder + " is reached through a symbolic link; a rename writes through no link";
    struct stat status {};
    // Only a file to be written over is refused for being a link itself; with rewritten false a
    // link passes.
    if (rewritten && ::lstat(bare.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        return bare + " is a symbolic link; a rename writes through no link";
    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) == 0 && (folderStatus.st_mode & S_IWOTH))
        return "The folder " + folder + " may be written by other users; a rename writes nothing there";
    if (::access(folder.c_str(), W_OK) != 0)
        return "The folder " + folder + " cannot be written: " + std::strerror(errno);
    return {};
}

// Holds one rename while it is planned. plan() calls checkNames first, which settles mFolder and
// the closing slashes of mFrom and mTo; mapped, and all that builds on it, relies on both.
class Planner {
public:
    Planner(const SiteIndex& index, std::string from, std::string to)
        : mIndex(index), mRoot(index.root()), mFrom(std::move(from)), mTo(std::move(to))
    {
    }

    PlannedRename plan()
    {
        if (std::string problem = checkNames(); !problem.empty())
            return {std::nullopt, problem};
        RenamePlan plan;
        plan.root = mRoot;
        plan.moves.push_back({withoutSlash(mFrom), withoutSlash(mTo)});
        // A page takes its HTML file along when there is one. That file's new name must be free as
        // well, because checkNames has looked only at the page's own.
        if (!mFolder && isPageFileName(mFrom)) {
            const std::string html = htmlFilePath(mFrom);
            if (lexists(html)) {
                const std::string newHtml = htmlFilePath(mTo);
                if (lexists(newHtml))
                    return {std::nullopt, newHtml + " already exists"};
                plan.moves.push_back({html, newHtml});
            }
        }
        // A move takes an entry out of one folder and puts it into another, so both ends must be
        // writable.
        for (const FileMove& move : plan.moves)
            for (const std::string& end : {move.from, move.to})
                if (std::string problem = writeProblem(end, false); !problem.empty())
                    return {std::nullopt, problem};

        // The index picks the pages, so those with no moving file or link target are not read at
        // all.
        for (const auto& [path, page] : mIndex.pages()) {
            if (!touches(page))
                continue;
            std::string problem;
            std::optional<PageRewrite> rewrite = rewriteOf(path, problem);
            if (!problem.empty())
                return {std::nullopt, problem};
            if (rewrite)
                plan.rewrites.push_back(std::move(*rewrite));
        }
        return {std::move(plan), {}};
    }

private:
    std::string checkNames()
    {
        // The size test keeps the site's root itself from being renamed.
        const auto inside = [&](const std::string& path) { return path.starts_with(mRoot) && path.size() > mRoot.size(); };
        if (!inside(mFrom))
            return mFrom + " is not inside the site " + mRoot;
        if (!inside(mTo))
            return mTo + " lies outside the site " + mRoot + "; a rename keeps every file inside it";
        if (!lexists(mFrom))
            return mFrom + " does not exist";
        mFolder = isFolder(mFrom);
        if (mFolder) {
            // With the closing slash, prefix tests match whole folder names: "/s/ab/" does not lie
            // in "/s/a/".
            mFrom = withoutSlash(mFrom) + "/";
            mTo = withoutSlash(mTo) + "/";
            if (mTo.starts_with(mFrom))
                return "The folder " + mFrom + " cannot move into itself";
        } else {
            mTo = withoutSlash(mTo);
        }
        if (withoutSlash(mFrom) == withoutSlash(mTo))
            return mTo + " is the name it has";
        if (lexists(mTo))
            return mTo + " already exists";
        if (std::string problem = nameProblem(nameOf(mTo)); !problem.empty())
            return "\"" + nameOf(mTo) + "\" is not a valid file name: " + problem;
        if (!mFolder && isPageFileName(mFrom) != isPageFileName(mTo))
            return isPageFileName(mFrom) ? "A page's name must end in \".wbl\"" : "Only a page's name ends in \".wbl\"";
        // The plan has no step that makes folders, so the new parent must be there already.
        if (!isFolder(parentOf(mTo)))
            return "The folder " + parentOf(mTo) + " does not exist";
        return {};
    }

    // Where path will be after the rename, or path itself when it stays. With mFrom "/s/old/" and
    // mTo "/s/new/", "/s/old/a/b.gif" becomes "/s/new/a/b.gif".
    std::string mapped(const std::string& path) const
    {
        if (mFolder)
            return path.starts_with(mFrom) ? mTo + path.substr(mFrom.size()) : path;
        if (path == mFrom)
            return mTo;
        // This does not ask whether the HTML file exists, so links to a renamed page's HTML path
        // follow the page either way.
        if (isPageFileName(mFrom) && path == htmlFilePath(mFrom))
            return htmlFilePath(mTo);
        return path;
    }

    bool moves(const std::string& path) const { return mapped(path) != path; }

    // A page that moves is touched even if none of its targets do, since its relative addresses
    // start from another folder.
    bool touches(const SitePage& page) const
    {
        if (moves(page.path))
            return true;
        return std::any_of(page.links.begin(), page.links.end(),
                           [&](const SiteLink& link) { return !link.target.empty() && moves(link.target); });
    }

    // The page's bytes with its addresses rewritten; nothing when none changes.
    std::optional<PageRewrite> rewriteOf(const std::string& path, std::string& problem) const
    {
        FileContents contents = readWholeFile(path, MaxPageFileBytes);
        if (contents.error) {
            problem = "The page " + path + " cannot be read: " + *contents.error;
            return std::nullopt;
        }
        const PageFileReadResult read = parsePageFile(contents.bytes, path);
        if (read.status != PageFileStatus::Ok) {
            problem = read.message;
            return std::nullopt;
        }
        // The spans index contents.bytes, so those bytes must stay in place until the new ones are
        // built.
        const std::vector<LineSpan> spans = pageFileLineSpans(contents.bytes);
        const std::string newPath = mapped(path);
        const std::string oldFolder = pageFolder(path);
        const std::string newFolder = pageFolder(newPath);
        const PathMapping mapping = [this](const std::string& p) { return mapped(p); };

        PageRewrite rewrite;
        std::map<int, std::string> lines;
        forEachPageLink(read.page, [&](const PageLink& link) {
            // The callback cannot stop the walk, so after the first problem the remaining links
            // are passed over and its message is kept.
            if (!problem.empty() || link.text->empty())
                return;
            const std::optional<std::string> written = rewrittenAddress(link.place, *link.text, oldFolder, newFolder, mapping);
            const std::string target = linkedFile(link.place, *link.text, oldFolder);
            // rewrittenAddress returns nothing both when the text may stay and when no fitting
            // text can be written. Following the resulting address from the new folder tells the
            // two apart: if it misses the file's new place, the rename is refused.
            if (!target.empty() && linkedFile(link.place, written.value_or(*link.text), newFolder) != mapped(target)) {
                problem = "The page " + path + " holds the address \"" + *link.text +
                          "\", which cannot be written so that it leads to " + mapped(target);
                return;
            }
            if (!written)
                return;
            const int line = fileLine(read, link);
            const std::size_t index = static_cast<std::size_t>(line) - 1;
            // fileLine only computes where the text should be, so the raw line must equal it byte
            // for byte before it is replaced. A line of 0 makes index wrap to a huge value, and
            // the test for line < 1 comes first to catch it.
            if (line < 1 || index >= spans.size() ||
                std::string_view(contents.bytes).substr(spans[index].start, spans[index].length) != *link.text) {
                problem = "The page " + path + " cannot be rewritten: its line " + std::to_string(line) +
                          " is not as the page holds it";
                return;
            }
            lines[line] = *written;
            rewrite.changes.push_back({line, *link.text, *written});
        });
        if (!problem.empty())
            return std::nullopt;
        // A page that stays put with its addresses unchanged is left before the write checks, so a
        // read-only one does not block the rename.
        if (rewrite.changes.empty() && newPath == path)
            return std::nullopt;
        if (std::string why = writeProblem(path, true); !why.empty()) {
            problem = why;
            return std::nullopt;
        }
        if (::access(path.c_str(), W_OK) != 0) {
            problem = "The page " + path + " cannot be written: " + std::strerror(errno);
            return std::nullopt;
        }
        // Moving the page is covered by plan.moves; a rewrite is listed only where bytes change.
        if (rewrite.changes.empty())
            return std::nullopt; // it moves as it is
        rewrite.before = path;
        rewrite.path = newPath;
        // Each line number was checked against the spans of these same bytes, so there is a result
        // to dereference. This must come before the old bytes are moved out on the next line.
        rewrite.newBytes = *withLinesReplaced(contents.bytes, lines);
        rewrite.oldBytes = std::move(contents.bytes);
        return rewrite;
    }

    static int fileLine(const PageFileReadResult& read, const PageLink& link)
    {
        constexpr int BackgroundLine = 5;
        if (link.object < 0)
            return link.place == LinkPlace::Background ? BackgroundLine : BackgroundLine + 1;
        const std::size_t object = static_cast<std::size_t>(link.object);
        if (object >= read.objectLines.size())
            return 0;
        return read.objectLines[object] + 1 + static_cast<int>(link.line);
    }

    // Held by reference, so the index must outlive the planner.
    const SiteIndex& mIndex;
    const std::string& mRoot;
    std::string mFrom;
    std::string mTo;
    bool mFolder = false;
};

} // namespace

int RenamePlan::linkCount() const
{
    int count = 0;
    for (const PageRewrite& rewrite : rewrites)
        count += static_cast<int>(rewrite.changes.size());
    return count;
}

// Gives "no links", "1 link in 1 page" or "3 links in 2 pages". Pages that only move are not
// counted, as they have no rewrite.
std::string changeSummary(const RenamePlan& plan)
{
    const int links = plan.linkCount();
    if (links == 0)
        return "no links";
    const std::size_t pages = plan.rewrites.size();
    return std::to_string(links) + (links == 1 ? " link in " : " links in ") + std::to_string(pages) +
           (pages == 1 ? " page" : " pages");
}

PlannedRename planRename(const SiteIndex& index, const std::string& from, const std::string& to)
{
    return Planner(index, lexicallyNormalPath(from), lexicallyNormalPath(to)).plan();
}

// Swaps old and new in every move, page and link, keeping the line numbers. Reversing the result
// again gives the first plan back.
RenamePlan reversedPlan(const RenamePlan& plan)
{
    RenamePlan reversed;
    reversed.root = plan.root;
    // Moves are undone last first, so each one finds the files as its forward move left them.
    for (auto move = plan.moves.rbegin(); move != plan.moves.rend(); ++move)
        reversed.moves.push_back({move->to, move->from});
    for (const PageRewrite& rewrite : plan.rewrites) {
        PageRewrite back{rewrite.path, rewrite.before, rewrite.newBytes, rewrite.oldBytes, {}};
        for (const LinkChange& change : rewrite.changes)
            back.changes.push_back({change.line, change.to, change.from});
        reversed.rewrites.push_back(std::move(back));
    }
    return reversed;
}

} // namespace webloom
