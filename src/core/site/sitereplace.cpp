/*
 * Replaces text across pages in two steps: planSiteReplace works out every change in memory, and
 * applySiteReplace writes the result. Each page is read, parsed and searched; the chosen hits are
 * replaced in its objects, and the lines that differ are mapped back to line numbers in the file's
 * bytes. A page that cannot be read or parsed is noted as a problem and skipped, while one that
 * cannot be replaced in refuses the whole plan. The old bytes stay in the plan, to detect later
 * edits and to put pages back.
 */
#include "core/site/sitereplace.h"

#include "core/files/atomicfile.h"
#include "core/files/pagefilereader.h"
#include "core/files/wholefile.h"
#include "core/model/objectkinds.h"
#include "core/site/pagefilelines.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

// Why the page at path cannot be written by a replace; empty when it can.
std::string writeProblem(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        return "The page " + path + " is a symbolic link; a replace writes through no link";
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    char real[PATH_MAX];
    if (!::realpath(folder.c_str(), real))
        return "The folder " + folder + " cannot be reached: " + std::strerror(errno);
    // realpath gives no final slash, so one is added before comparing. If /s/a is a link to /s/b,
    // the folder "/s/a/" resolves to "/s/b/", differs and is refused. The root resolves to "/"
    // itself and needs its own test.
    if (std::string(real) + "/" != folder && std::string(real) != "/")
        return "The folder " + folder + " is reached through a symbolic link; a replace writes through no link";
    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) == 0 && (folderStatus.st_mode & S_IWOTH))
        return "The folder " + folder + " may be written by other users; a replace writes nothing there";
    // The folder must be writable too, because the atomic writer puts its temporary file beside
    // the page.
    if (::access(folder.c_str(), W_OK) != 0 || ::access(path.c_str(), W_OK) != 0)
        return "The page " + path + " cannot be written: " + std::strerror(errno);
    return {};
}

std::string objectName(const THTMLObject& object, int index)
{
    const Kind kind = KindOfTag(object.line(ObjectLine::Header));
    if (kind != Kind::None && kindHasName(kind) && !object.line(ObjectLine::Name).empty())
        return object.line(ObjectLine::Name);
    // Counted from 1 for the user: the nameless object at index 0 is "object 1".
    return "object " + std::to_string(index + 1);
}

std::optional<std::string> bytesOf(const std::string& path)
{
    FileContents contents = readWholeFile(path, MaxPageFileBytes);
    if (contents.error)
        return std::nullopt;
    return std::move(contents.bytes);
}

} // namespace

PlannedSiteReplace planSiteReplace(const std::vector<std::string>& pages, const TextMatcher& matcher,
                                   std::string_view replacement, const HitChoice& choose)
{
    PlannedSiteReplace planned;
    const auto refuse = [&](std::string message) {
        // Clears what earlier pages added, so a refused plan holds no part of the work; the
        // problems noted so far stay.
        planned.plan = {};
        planned.error = std::move(message);
        return planned;
    };
    for (const std::string& path : pages) {
        FileContents contents = readWholeFile(path, MaxPageFileBytes);
        if (contents.error) {
            planned.problems.push_back("The page " + path + " cannot be read: " + *contents.error);
            continue;
        }
        // A page file that cannot show a hit anywhere is not read further;
        // one that may be no page file is, for its message.
        if (std::string_view(contents.bytes).starts_with(PageFileSignature) && cannotShow(contents.bytes, matcher))
            continue;
        const PageFileReadResult read = parsePageFile(contents.bytes, path);
        if (read.status != PageFileStatus::Ok) {
            planned.problems.push_back(read.message);
            continue;
        }
        const PageSearch search = findInPage(read.page, matcher);
        if (!search)
            return refuse(search.error);
        std::vector<PageHit> chosen;
        std::vector<SiteHit> hits;
        for (const PageHit& hit : search.hits) {
            const THTMLObject& object = read.page.object(hit.object);
            SiteHit siteHit{path, hit, objectName(object, hit.object),
                            read.objectLines[static_cast<std::size_t>(hit.object)] + 1 + static_cast<int>(hit.line),
                            shownTextOf(object.Lines[hit.line]).text, {}};
            // Without a choose function every hit is taken. The function sees the hit before its
            // after text is filled in.
            if (choose && !choose(siteHit))
                continue;
            chosen.push_back(hit);
            hits.push_back(std::move(siteHit));
        }
        if (chosen.empty())
            continue;
        PageReplacement replaced = replaceHits(read.page, chosen, matcher, replacement);
        if (!replaced)
            return refuse("In the page " + path + ": " + replaced.error);
        std::map<int, std::string> lines;
        const std::vector<LineSpan> spans = pageFileLineSpans(contents.bytes);
        for (const ObjectReplacement& object : replaced.objects) {
            const Lines& old = read.page.object(object.object).Lines;
            // Both lists are read with the same index, which relies on a replacement keeping the
            // object's number of lines.
            for (std::size_t i = 0; i < old.size(); ++i) {
                if (old[i] == object.lines[i])
                    continue;
                const int fileLine = read.objectLines[static_cast<std::size_t>(object.object)] + 1 + static_cast<int>(i);
                // File lines count from 1 and spans from 0: with an objectLines value of 10 and i
                // at 2, fileLine is 13 and the span's index is 12.
                const std::size_t at = static_cast<std::size_t>(fileLine) - 1;
                // The parsed line may be shorter than the one in the file. Writing the replacement
                // over such a line would drop the rest of it, so the two must be equal.
                if (at >= spans.size() ||
                    std::string_view(contents.bytes).substr(spans[at].start, spans[at].length) != old[i])
                    return refuse("The page " + path + " cannot be replaced in: its line " + std::to_string(fileLine) +
                                  " is not as the page holds it (longer than a page file keeps). Nothing was replaced.");
                lines[fileLine] = object.lines[i];
            }
        }
        // Filled in after all of the page's replacements, so two hits in one line both show the
        // line with both changes.
        for (SiteHit& hit : hits)
            for (const ObjectReplacement& object : replaced.objects)
                if (object.object == hit.hit.object)
                    hit.after = shownTextOf(object.lines[hit.hit.line]).text;
        // Asked only for pages with a chosen hit, so a page that cannot be written but has nothing
        // to replace does not block the others.
        if (std::string why = writeProblem(path); !why.empty())
            return refuse(why + ". Nothing was replaced.");
        std::optional<std::string> newBytes = withLinesReplaced(contents.bytes, lines);
        if (!newBytes)
            return refuse("The page " + path + " cannot be replaced in. Nothing was replaced.");
        planned.plan.replaced += replaced.replaced;
        for (SiteHit& hit : hits)
            planned.plan.hits.push_back(std::move(hit));
        // The bytes are moved only now, after the comparisons and withLinesReplaced have read
        // them.
        planned.plan.pages.push_back({path, std::move(contents.bytes), std::move(*newBytes)});
    }
    return planned;
}

SiteReplaceResult applySiteReplace(const SiteReplacePlan& plan)
{
    // Every page is compared before the first write, so an edit found here stops the replace while
    // the disk is still untouched. A page that cannot be read counts as changed.
    for (const PageFileChange& page : plan.pages)
        if (bytesOf(page.path) != page.oldBytes)
            return {false, "The page " + page.path + " has changed on disk since it was searched; nothing was replaced"};
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        const PageFileChange& page = plan.pages[i];
        if (const WriteResult written = writeFileAtomically(page.path, page.newBytes, FileRole::Kept); !written) {
            // If the page at index 2 fails, those at 0 and 1 are already written and get their old
            // bytes again.
            for (std::size_t j = 0; j < i; ++j)
                (void)writeFileAtomically(plan.pages[j].path, plan.pages[j].oldBytes, FileRole::Kept);
            return {false, "The page " + page.path + " cannot be written: " + written.error() +
                               "; every page written before it was put back, and nothing was replaced"};
        }
    }
    return {};
}

} // namespace webloom
