// webloom-site: works on a site, the folder of pages that link to each
// other: renames or moves a page, picture or folder and rewrites every link
// that leads to it, takes the last rename back, and finishes a rename that a
// crash or kill interrupted; finds and replaces text in every page.

#include "core/site/renamejournal.h"
#include "core/site/renameplan.h"
#include "core/site/siterename.h"
#include "core/site/sitereplace.h"
#include "tooloutput.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace {

// Carries out one command on a folder of linked pages: rename, undo, finish or replace. The run
// function gathers options and plain words in whatever order they come, checks that they fit
// together, and resolves the site's folder to a root that ends in a slash. Before a command does
// its own work, a rename that was cut short is finished, so the pages are not read half renamed; a
// dry run, which may change nothing, stops there instead. Rename and replace first make a plan,
// and a dry run prints the plan without applying it.
constexpr std::string_view UsageLine =
    "usage: webloom-site [--site=DIR] rename [--dry-run] OLD NEW | undo | finish\n"
    "       webloom-site replace [--regex] [--match-case] [--whole-words] [--dry-run] FROM TO [DIR]\n";
constexpr std::string_view HelpText =
    "Works on the site in DIR (default: the current folder), every page file in\n"
    "it and its folders.\n"
    "\n"
    "  rename OLD NEW  renames or moves the page, picture, other file or folder\n"
    "                  OLD to NEW (NEW may name a folder of the site to move\n"
    "                  into) and rewrites every link of every page that leads to\n"
    "                  it, and the moved pages' own relative links; a page's\n"
    "                  compiled HTML file moves with it. All or nothing: a\n"
    "                  journal in DIR lets an interrupted rename be finished.\n"
    "  replace FROM TO [DIR]\n"
    "                  replaces FROM by TO in the text every page of the site\n"
    "                  shows (texts, captions, items, prompts, values; never\n"
    "                  names or addresses) and lists each hit: page, line,\n"
    "                  object, the text before and after. All or nothing: a\n"
    "                  page changed meanwhile stops it before anything is written\n"
    "  --regex         with replace: FROM is a regular expression (Perl's\n"
    "                  syntax); in TO, $& is the match and $1..$99 its groups\n"
    "  --match-case    with replace: letters match only in the same case\n"
    "  --whole-words   with replace: a hit neither starts nor ends in a word\n"
    "  --dry-run       with rename or replace: list what would change, change\n"
    "                  nothing\n"
    "  undo            takes the last rename back, names and links, unless a\n"
    "                  page it wrote has changed since\n"
    "  finish          finishes a rename that a crash or kill interrupted\n"
    "                  (every command does this first)\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when the work cannot be done (nothing is\n"
    "changed then), 2 for bad usage.\n";

constexpr webloom::ToolDescription Tool{"webloom-site", UsageLine, HelpText};

// path made absolute, its folder as the system names it.
std::string absolutePath(const std::string& path)
{
    std::error_code error;
    // Works on the text alone, so the path need not exist, which the new name of a rename usually
    // does not. "pics/../a.wbl" in /site becomes "/site/a.wbl".
    std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    std::string text = absolute.string();
    // Without this "/site/pics/" would have an empty last name, and the split below would take
    // "/site/pics" for its folder. The size test keeps "/" itself whole.
    while (text.size() > 1 && text.ends_with('/'))
        text.pop_back();
    // Only the folder is resolved, not the last name: if that is a symbolic link, the rename is
    // about the link and not about the file it leads to. For "/a.wbl" the slash is at 0, and the
    // folder is "/" rather than an empty text.
    const std::size_t slash = text.rfind('/');
    const std::string folder = slash == 0 ? "/" : text.substr(0, slash);
    char real[PATH_MAX];
    // A folder that does not exist cannot be resolved, so the path stays as the text gave it, and
    // planRename has to judge it.
    if (!::realpath(folder.c_str(), real))
        return text;
    const std::string realFolder = real;
    // The last part still has its leading slash, so a real folder of "/" is dropped to avoid
    // "//a.wbl".
    return (realFolder == "/" ? "" : realFolder) + text.substr(slash);
}

// Shortens a path for messages. It counts on a root that ends in a slash: "/site/sub/a.wbl" under
// "/site/" is shown as "sub/a.wbl". A path outside the root, or the root itself, is shown in full.
std::string shown(const std::string& path, const std::string& root)
{
    return path.starts_with(root) && path.size() > root.size() ? path.substr(root.size()) : path;
}

// "VERB OLD to NEW (and ...): 3 links in 1 page", then each link changed.
void printPlan(const webloom::RenamePlan& plan, std::string_view verb)
{
    std::string out(verb);
    out += ' ';
    for (std::size_t i = 0; i < plan.moves.size(); ++i) {
        // The first move stands alone and the others share one pair of brackets: with three moves
        // the text runs "a to b (and c to d, e to f)". The bracket is closed below only when there
        // was a second move.
        out += i == 0 ? "" : i == 1 ? " (and " : ", ";
        out += shown(plan.moves[i].from, plan.root) + " to " + shown(plan.moves[i].to, plan.root);
    }
    if (plan.moves.size() > 1)
        out += ")";
    out += ": " + webloom::changeSummary(plan) + "\n";
    for (const webloom::PageRewrite& rewrite : plan.rewrites)
        for (const webloom::LinkChange& change : rewrite.changes)
            out += "  " + shown(rewrite.path, plan.root) + ":" + std::to_string(change.line) + ": " + change.from +
                   " -> " + change.to + "\n";
    webloom::writeText(stdout, out);
}

// Finishes what an interrupted rename left; false when it cannot be.
bool finishFirst(const std::string& root)
{
    // Finding no interrupted rename is a success, and the command goes on in silence. When one was
    // finished its plan is printed, so the user learns of changes the command did not ask for.
    const webloom::FinishedRename finished = webloom::finishInterruptedRename(root);
    if (!finished.found)
        return true;
    if (!finished.result) {
        webloom::reportProblem(Tool, finished.result.error);
        return false;
    }
    printPlan(finished.plan, "Finished the interrupted rename of");
    return true;
}

// A line's text in quotes, as the list of hits shows it.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Compiles the pattern, lists the pages, plans the hits, and writes unless it is a dry run. No
// hits is a success with status 0; a bad pattern, a failed plan or a failed write gives 1.
int replace(const std::string& root, const std::string& from, const std::string& to,
            const webloom::SearchOptions& options, bool dryRun)
{
    const webloom::CompiledMatcher compiled = webloom::TextMatcher::compile(from, options);
    if (!compiled) {
        webloom::reportProblem(Tool, compiled.error);
        return 1;
    }
    const webloom::SiteListing listing = webloom::listSite(root);
    // Problems with single pages or folders are told but do not stop the work, unlike the failure
    // of the plan itself further down.
    for (const std::string& problem : listing.problems)
        webloom::reportProblem(Tool, problem);
    const webloom::PlannedSiteReplace planned = webloom::planSiteReplace(listing.pages, *compiled.matcher, to);
    for (const std::string& problem : planned.problems)
        webloom::reportProblem(Tool, problem + "; it is left as it is");
    if (!planned) {
        webloom::reportProblem(Tool, planned.error);
        return 1;
    }
    const webloom::SiteReplacePlan& plan = planned.plan;
    // A plan without pages has nothing to write, so it is not applied. The report below is reached
    // only after the write succeeded, so "Replaced" is not printed for a replace that failed.
    if (!dryRun && !plan.pages.empty())
        if (const webloom::SiteReplaceResult result = webloom::applySiteReplace(plan); !result) {
            webloom::reportProblem(Tool, result.error);
            return 1;
        }
    // Adds an "s" for numbers other than one: "1 hit", "3 hits", "0 pages".
    const auto count = [](std::size_t n, std::string_view one) {
        return std::to_string(n) + " " + std::string(one) + (n == 1 ? "" : "s");
    };
    std::string out = plan.hits.empty() ? std::string("No hits\n")
                                        : std::string(dryRun ? "Would replace " : "Replaced ") +
                                              count(plan.hits.size(), "hit") + " in " + count(plan.pages.size(), "page") +
                                              "\n";
    for (const webloom::SiteHit& hit : plan.hits)
        out += "  " + shown(hit.page, root) + ":" + std::to_string(hit.fileLine) + ": " + hit.object + ": " +
               quoted(hit.before) + " -> " + quoted(hit.after) + "\n";
    webloom::writeText(stdout, out);
    return 0;
}

int run(int argc, char** argv)
{
    std::string site = ".";
    std::vector<std::string> words;
    bool dryRun = false;
    webloom::SearchOptions search;
    // Remembers that a search option was given, because the command may come later in the line:
    // whether the option fits it can be tested only after the loop.
    bool searchOption = false;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" counts as a word, as does whatever follows "--". So text to replace that
        // begins with a dash has to come after "--".
        if (optionsEnd || !argument.starts_with("-") || argument == "-") {
            words.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnd = true;
        } else if (const webloom::InfoRequest request = webloom::infoRequest(argument);
                   request != webloom::InfoRequest::None) {
            return webloom::answerInfoRequest(Tool, request);
        } else if (argument.starts_with("--site=") && argument.size() > 7) {
            site = std::string(argument.substr(7));
        } else if (argument == "--dry-run") {
            dryRun = true;
        } else if (argument == "--regex") {
            search.regex = searchOption = true;
        } else if (argument == "--match-case") {
            search.matchCase = searchOption = true;
        } else if (argument == "--whole-words") {
            search.wholeWords = searchOption = true;
        } else {
            return webloom::usageError(Tool, "unknown option " + std::string(argument));
        }
    }
    if (words.empty())
        return webloom::usageError(Tool, "no command given");
    const std::string& command = words.front();
    // Counts the command itself: rename with OLD and NEW makes 3 words, undo and finish are 1 word
    // alone. Replace has its own test below, as its folder may be left out.
    const std::size_t wanted = command == "rename" ? 3 : 1;
    if (command != "rename" && command != "undo" && command != "finish" && command != "replace")
        return webloom::usageError(Tool, "unknown command " + command);
    if (command == "replace") {
        if (words.size() != 3 && words.size() != 4)
            return webloom::usageError(Tool, "replace takes FROM, TO and the site's folder");
        // A folder given as the last word takes the place of one given with --site.
        if (words.size() == 4)
            site = words[3];
    } else if (words.size() != wanted) {
        return webloom::usageError(Tool, command == "rename" ? "rename takes OLD and NEW" : command + " takes no names");
    }
    if (dryRun && command != "rename" && command != "replace")
        return webloom::usageError(Tool, "--dry-run goes with rename or replace");
    if (searchOption && command != "replace")
        return webloom::usageError(Tool, "--regex, --match-case and --whole-words go with replace");

    struct stat status {};
    if (::stat(site.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        webloom::reportProblem(Tool, "The site folder " + site + " is no folder: " +
                                         (errno ? std::strerror(errno) : "not a folder"));
        return 1;
    }
    // Resolved in the same way as the folders in absolutePath, so that paths below the site begin
    // with the root even when the site was named through a symbolic link.
    char real[PATH_MAX];
    std::string root = ::realpath(site.c_str(), real) ? std::string(real) : site;
    // The slash lets file names be added directly and keeps "/site2/a.wbl" from passing for a path
    // under "/site".
    if (!root.ends_with('/'))
        root += '/';

    if (dryRun) {
        // Looks at the name itself without following a link, so a journal entry whose link leads
        // nowhere still counts as there.
        if (::lstat((root + webloom::RenameJournalName).c_str(), &status) == 0) {
            webloom::reportProblem(Tool, "An interrupted rename waits in " + root +
                                             "; webloom-site finish finishes it before a dry run can tell anything");
            return 1;
        }
    } else if (!finishFirst(root)) {
        return 1;
    }
    // The work was done by finishFirst above. With nothing to finish this is a success too, and
    // nothing is printed.
    if (command == "finish")
        return 0;
    if (command == "replace")
        return replace(root, words[1], words[2], search, dryRun);
    if (command == "undo") {
        // Filled by undoLastRename, so the report shows the moves and links that were taken back.
        webloom::RenamePlan undone;
        if (const webloom::RenameResult result = webloom::undoLastRename(root, &undone); !result) {
            webloom::reportProblem(Tool, result.error);
            return 1;
        }
        printPlan(undone, "Undid the rename of");
        return 0;
    }

    // Loaded after an interrupted rename was dealt with, so the index of links matches the names
    // on disk. Problems with single files are told, and the rename goes on.
    const webloom::LoadedSite loaded = webloom::loadSite(root);
    for (const std::string& problem : loaded.problems)
        webloom::reportProblem(Tool, problem);
    // Relative names start from the current folder, not from the one given with --site: in
    // /home/me, "a.wbl" means "/home/me/a.wbl" whatever the site.
    std::string from = absolutePath(words[1]);
    // When NEW is an existing folder, the old name is added to it: "/site/a.wbl" to "/site/old"
    // becomes "/site/old/a.wbl". Equal paths are left out of this, or a folder renamed to itself
    // would be moved into itself.
    std::string to = absolutePath(words[2]);
    // Into a folder of the site, under the same name, as mv does.
    if (::stat(to.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && from != to)
        to += from.substr(from.rfind('/'));
    // Nothing is changed on disk for a plan that fails, so the command can end here with 1 and
    // needs no undoing.
    const webloom::PlannedRename planned = webloom::planRename(loaded.index, from, to);
    if (!planned) {
        webloom::reportProblem(Tool, planned.error);
        return 1;
    }
    if (dryRun) {
        printPlan(*planned.plan, "Would rename");
        return 0;
    }
    // The same plan is applied and then printed, so the report after a rename has the form of the
    // dry run's, with another verb in front.
    if (const webloom::RenameResult result = webloom::applyRename(*planned.plan); !result) {
        webloom::reportProblem(Tool, result.error);
        return 1;
    }
    printPlan(*planned.plan, "Renamed");
    return 0;
}

} // namespace

int main(int argc, char** argv) { return webloom::finishOutput(Tool, run(argc, argv)); }
