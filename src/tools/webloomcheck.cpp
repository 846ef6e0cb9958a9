// webloom-check: tells, before publishing, what will go wrong when page
// files are shown in a browser: jumps and links that point nowhere, missing
// pictures, text the browser reads as markup, objects that run together.

#include "core/check/findingreport.h"
#include "core/check/pagecheck.h"
#include "core/check/spellingcheck.h"
#include "core/files/pagefilereader.h"
#include "core/site/siteentry.h"
#include "core/site/siteindex.h"
#include "core/site/sitewalk.h"
#include "core/spelling/hunspellchecker.h"
#include "core/spelling/personalwords.h"
#include "commandlineoptions.h"
#include "parallelrun.h"
#include "readfailure.h"
#include "tooloutput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr std::string_view UsageLine = "usage: webloom-check [--local | --server] [--html5] [--lang=TAG] [--spelling] [--werror] [--format=text|json] [-j N] FILE...\n";
constexpr std::string_view HelpText =
    "Checks each page file for what will go wrong in the browser and prints one\n"
    "finding a line, FILE:LINE: LEVEL: MESSAGE [ID], in page order. LINE is the\n"
    "line of the page file that holds the object's count line (4 for the title,\n"
    "5 for the background picture). A FOLDER given for FILE is a site: every\n"
    "page file in it and its folders is checked, and a page that no other page\n"
    "of the site links to is told (info, page-unreachable), except the entry\n"
    "page: index.wbl, or the page named by a line entry=PAGE in the folder's\n"
    "file .webloom-site.\n"
    "\n"
    "  --server       check for the Server HTML: pictures need server locations (the default)\n"
    "  --local        check for the Local HTML, for browsing from disk\n"
    "  --html5        check for the HTML5 output: jumps must name their label in\n"
    "                 its exact case, pictures without a caption are reported\n"
    "  --lang=TAG     the page language of the HTML5 output (checked for form)\n"
    "  --werror       treat warnings as errors for the exit status\n"
    "  --format=text  one finding a line (the default)\n"
    "  --format=json  one JSON array of objects with the fields file, line,\n"
    "                 level, id, message and object\n"
    "  -j N           check N files at a time (default: one per core); the\n"
    "                 findings still come in the order of the files\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "  --             end of options: every later argument is a page file\n"
    "\n"
    "Exit status: 0 when no file has an error (with --werror: no finding at all),\n"
    "1 when some file has one or cannot be read, 2 for bad usage or when the\n"
    "findings could not be written.\n";

constexpr webloom::ToolDescription Tool{"webloom-check", UsageLine, HelpText};

// One file's part of the report, made on the thread that checked it, so the
// thread that writes the parts in order has only writing to do.
struct CheckedFile {
    std::optional<std::string> readError; // as webloom-compile reports it
    std::string report;                   // text lines, or the file's part of the JSON array
    bool anyFinding = false;
    bool anyError = false;
    std::optional<webloom::SitePage> sitePage; // for a page of a site given as a folder
};

// A folder given on the command line: its pages join the files to check,
// and their links fill its index.
struct CheckedSite {
    std::string shownRoot; // the folder as given, ending in "/"
    webloom::SiteListing listing;
    webloom::SiteIndex index{""};
};

// A file to check: the path shown in findings and, for a page of a site,
// the site and the page's absolute path.
struct FileToCheck {
    std::string path;
    int site = -1;
    std::string sitePath;
};

bool isFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

CheckedFile checkFile(const FileToCheck& file, const webloom::HtmlOutput& output, bool json, webloom::SiteFiles& site,
                      webloom::SpellChecker* spelling)
{
    const std::string& path = file.path;
    CheckedFile checked;
    // Each worker thread reads every file into the same result, as
    // webloom-compile does, so that a page reuses the memory of the one before.
    thread_local webloom::PageFileReadResult read;
    webloom::readPageFile(path, read);
    checked.readError = webloom::readFailureMessage(path, read);
    if (checked.readError)
        return checked;
    site.addPage(path, read.page);
    std::vector<webloom::Finding> findings = webloom::checkPage({read.page, path, read.objectLines}, output, site);
    if (spelling) {
        // Each object's own findings first, then its words, so the report
        // keeps page order.
        const std::size_t own = findings.size();
        std::vector<webloom::Finding> words = webloom::spellingFindings(read.page, read.objectLines, *spelling);
        findings.insert(findings.end(), std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
        std::inplace_merge(findings.begin(), findings.begin() + static_cast<std::ptrdiff_t>(own), findings.end(),
                           [](const webloom::Finding& a, const webloom::Finding& b) { return a.line < b.line; });
    }
    if (file.site >= 0)
        checked.sitePage = webloom::sitePageOf(file.sitePath, read.page);
    for (const webloom::Finding& finding : findings) {
        checked.anyFinding = checked.anyFinding || finding.level != webloom::FindingLevel::Info;
        checked.anyError = checked.anyError || finding.level == webloom::FindingLevel::Error;
    }
    checked.report = json ? webloom::jsonFindings(path, findings) : webloom::textReport(path, findings);
    return checked;
}

} // namespace

namespace {

int run(int argc, char** argv)
{
    webloom::CommandLineOptions options;
    options.jobs = webloom::defaultJobCount();
    options.files.reserve(static_cast<std::size_t>(argc));
    bool warningsAreErrors = false;
    bool json = false;
    bool spelling = false;
    for (int i = 1; i < argc; ++i) {
        std::string problem;
        switch (webloom::takeSharedArgument(argc, argv, i, options, problem)) {
        case webloom::SharedArgument::Taken:
            continue;
        case webloom::SharedArgument::Info:
            return webloom::answerInfoRequest(Tool, webloom::infoRequest(argv[i]));
        case webloom::SharedArgument::Bad:
            return webloom::usageError(Tool, problem);
        case webloom::SharedArgument::Other:
            break;
        }
        const std::string_view argument = argv[i];
        if (argument == "--werror")
            warningsAreErrors = true;
        else if (argument == "--spelling")
            spelling = true;
        else if (argument == "--format=text")
            json = false;
        else if (argument == "--format=json")
            json = true;
        else if (argument.starts_with("--format="))
            return webloom::usageError(Tool, "unknown format " + std::string(argument.substr(9)));
        else
            return webloom::usageError(Tool, "unknown option " + std::string(argument));
    }
    const webloom::HtmlOutput output = webloom::htmlOutputOf(options);
    const unsigned jobs = options.jobs;
    if (options.files.empty())
        return webloom::usageError(Tool, "no page files given");

    bool anyError = false;
    bool anyFinding = false;
    std::unique_ptr<webloom::SpellChecker> spellChecker;
    if (spelling) {
        webloom::OpenedSpellChecker opened = webloom::openSpellCheckerFor(options.language, webloom::dictionaryFolders(std::getenv("DICPATH")));
        if (!opened) {
            webloom::reportProblem(Tool, opened.error);
            anyError = true;
        } else {
            spellChecker = std::move(opened.checker);
            webloom::PersonalWords personal(webloom::personalWordsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
            if (const std::optional<std::string> problem = personal.load())
                webloom::reportProblem(Tool, *problem);
            for (const std::string& word : personal.words())
                spellChecker->accept(word);
        }
    }
    std::vector<FileToCheck> files;
    std::vector<std::unique_ptr<CheckedSite>> sites;
    for (const std::string& given : options.files) {
        if (!isFolder(given)) {
            files.push_back({given, -1, {}});
            continue;
        }
        auto checkedSite = std::make_unique<CheckedSite>();
        checkedSite->shownRoot = given.ends_with('/') ? given : given + "/";
        checkedSite->listing = webloom::listSite(given);
        checkedSite->index = webloom::SiteIndex(checkedSite->listing.root);
        for (const std::string& problem : checkedSite->listing.problems) {
            webloom::reportProblem(Tool, problem);
            anyError = true;
        }
        const std::string& root = checkedSite->listing.root;
        for (const std::string& page : checkedSite->listing.pages)
            files.push_back({checkedSite->shownRoot + page.substr(root.size()), static_cast<int>(sites.size()), page});
        sites.push_back(std::move(checkedSite));
    }

    webloom::SiteFiles site;
    // JSON is written a file at a time, as text is: memory stays that of
    // the files in flight, not of the whole report.
    webloom::JsonReportWriter jsonWriter;
    // A page's labels read the same from the page as from its file, so the
    // files can be checked in any order; the findings keep the files' order.
    webloom::runInOrder<CheckedFile>(
        files.size(), jobs, [&](std::size_t i) { return checkFile(files[i], output, json, site, spellChecker.get()); },
        [&](std::size_t i, CheckedFile& checked) {
            if (checked.readError) {
                webloom::reportProblem(Tool, *checked.readError);
                anyError = true;
                return;
            }
            anyFinding = anyFinding || checked.anyFinding;
            anyError = anyError || checked.anyError;
            if (checked.sitePage)
                sites[static_cast<std::size_t>(files[i].site)]->index.setPage(std::move(*checked.sitePage));
            webloom::writeText(stdout, json ? jsonWriter.add(checked.report) : checked.report);
        });
    // Whether a page is reached is known once every page's links are read:
    // these findings follow the pages' own.
    for (const std::unique_ptr<CheckedSite>& checkedSite : sites) {
        const std::string& root = checkedSite->listing.root;
        for (const std::string& page : checkedSite->index.unreachablePages(webloom::entryPage(root))) {
            const std::string shown = checkedSite->shownRoot + page.substr(root.size());
            const std::vector<webloom::Finding> findings{
                {"page-unreachable", webloom::FindingLevel::Info, "no other page of the site links to this page", {},
                 -1, 4}};
            webloom::writeText(stdout, json ? jsonWriter.add(webloom::jsonFindings(shown, findings))
                                            : webloom::textReport(shown, findings));
        }
    }
    if (json)
        webloom::writeText(stdout, jsonWriter.finish());
    return anyError || (warningsAreErrors && anyFinding) ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) { return webloom::finishOutput(Tool, run(argc, argv)); }
