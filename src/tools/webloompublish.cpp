// webloom-publish: puts a site on a web server or into a folder, sending
// only what changed since the last publish there, after checking it.

#include "core/check/findingreport.h"
#include "core/publish/publishplan.h"
#include "core/publish/publishrun.h"
#include "core/publish/publishsettings.h"
#include "core/publish/publishsummary.h"
#include "core/publish/sitecheck.h"
#include "core/publish/sitecontents.h"
#include "core/publish/targetopening.h"
#include "commandlineoptions.h"
#include "publishquestions.h"
#include "tooloutput.h"

#include <charconv>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Takes a site and a target from the command line, checks the site, and brings the target up to
// date with it. The run function parses the arguments, and publish then goes through fixed stages:
// settings and address, gathering and checking the pages, opening the target, planning, sending. A
// stage that fails or refuses ends the publish with its own exit status, so the later ones can
// count on the earlier ones. The site is checked before the target is opened, and the deletion
// limit is tested before a file is sent. The manifest and the plan filled in by planning are what
// the sending works from.
constexpr std::string_view UsageLine =
    "usage: webloom-publish [--dry-run] [--anyway] [--html5 [--lang=TAG]] [--accept-host-key]\n"
    "                       [--password-stdin] [--max-deletions=N] [--max-deletion-percent=P] SITE TARGET\n";
constexpr std::string_view HelpText =
    "Publishes the site in the folder SITE (or the folder of the page file SITE)\n"
    "to TARGET: the name of a target in the site's settings file .webloom-publish,\n"
    "or an address: an absolute folder path, sftp://user@host:port/path,\n"
    "ftp://... or ftps://... . What is published: the Server HTML of every page\n"
    "file, compiled first where it is missing or out of date, the local files the\n"
    "pages use, and the settings' extra files; never page files or dot files. Only\n"
    "new and changed files are sent, each under a temporary name renamed into\n"
    "place, pages last; files published before that left the site are deleted.\n"
    "The pages are checked first, as by webloom-check.\n"
    "\n"
    "  --dry-run      list what would be sent and deleted, and send nothing\n"
    "  --anyway       publish even when the check finds errors\n"
    "  --html5        publish the HTML5 output (default: the legacy HTML)\n"
    "  --lang=TAG     the page language of the HTML5 output (default: en)\n"
    "  --accept-host-key\n"
    "                 trust an SSH server whose host key is not in ~/.ssh/known_hosts\n"
    "                 yet, and add it there (its fingerprint is shown; check it first)\n"
    "  --password-stdin\n"
    "                 read the password, when one is needed, from the first line of\n"
    "                 standard input instead of the terminal\n"
    "  --max-deletions=N\n"
    "                 refuse to delete more than N files (default: the settings'\n"
    "                 max-deletions, else 20)\n"
    "  --max-deletion-percent=P\n"
    "                 refuse to delete more than P percent of the files published\n"
    "                 before (default: the settings' max-deletion-percent, else 10)\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Exit status: 0 when the site was published (or the dry run listed it), 1 when\n"
    "the publish was refused and nothing was sent (the check found errors, too many\n"
    "deletions), 2 for bad usage, 3 when the publish failed (the target cannot be\n"
    "reached or written); a failed publish leaves every file on the target whole,\n"
    "old or new, and the next publish goes on from where it stopped.\n";

constexpr webloom::ToolDescription Tool{"webloom-publish", UsageLine, HelpText};

// Refused means a rule stopped the publish before sending; failed means something went wrong on
// the way. The 2 between them is the status for bad usage.
constexpr int RefusedStatus = 1;
constexpr int FailedStatus = 3;

// Reads the whole of text as a number, or returns false. Only digits pass for the unsigned types
// used here: "12" gives 12, while "-1", "+5", an empty text and a value too large for the type are
// refused. Callers must not use number after false, since "12x" stores 12 before the leftover "x"
// is noticed.
template <typename Number>
bool readNumber(std::string_view text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

struct Options {
    bool dryRun = false;
    bool anyway = false;
    // Empty means the option was not given and the settings' limit holds. That differs from 0,
    // which is a limit of its own and allows no deletion.
    std::optional<std::size_t> maxDeletions;
    std::optional<unsigned> maxDeletionPercent;
    // Filled while the arguments are read and used when the target is opened, which is why publish
    // takes the options by a reference it can change.
    webloom::TerminalQuestions questions;
};

// OpenSSH's files of the user running the program.
webloom::SshSettings sshSettings()
{
    // HOME comes first, so a caller can point the program at another home folder. When it is unset
    // or empty the user database is asked, and a user without an entry there gets "/".
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : "/";
    }
    return webloom::sshSettingsOfHome(home);
}

// The site folder SITE names: itself, or the folder of a page file.
std::string siteFolderOf(const std::string& site)
{
    // With an error code the file system calls report trouble without throwing. A path that does
    // not exist counts as no folder and goes on to siteFolderOfPages, as a page file does.
    std::error_code error;
    if (std::filesystem::is_directory(site, error))
        return std::filesystem::absolute(site, error).lexically_normal().string();
    return webloom::siteFolderOfPages({site});
}

// Prints the check's findings; true when nothing stops the publish.
bool reportCheck(const webloom::SiteCheck& check, const webloom::SiteContents& site, bool anyway)
{
    for (const webloom::PageFindings& page : check.pages) {
        // A page that could not be read has no findings to list, so its error goes out as a
        // problem, and the findings of the other pages go to standard output as the report.
        if (!page.readError.empty())
            webloom::reportProblem(Tool, page.readError);
        else
            webloom::writeText(stdout, webloom::textReport(page.page, page.findings));
    }
    for (const std::string& error : site.errors)
        webloom::reportProblem(Tool, error);
    for (const std::string& warning : site.warnings)
        webloom::reportProblem(Tool, "warning: " + warning);
    // Warnings are printed but not counted, so they cannot stop a publish. Two errors from the
    // check and one from gathering the site make 3.
    const std::size_t errors = check.errors + site.errors.size();
    if (errors == 0)
        return true;
    // The errors are still printed above and counted here; anyway changes only the answer.
    if (anyway) {
        webloom::reportProblem(Tool, "publishing anyway, with " + std::to_string(errors) + " errors");
        return true;
    }
    webloom::reportProblem(Tool, "not published: the site has " + std::to_string(errors) +
                                     (errors == 1 ? " error" : " errors") + " (--anyway publishes it as it is)");
    return false;
}

// Returns the exit status of the whole publish. The order matters: the cheap local steps that can
// refuse come first, and the target is not opened until they have passed.
int publish(const std::string& siteArgument, const std::string& targetArgument, const webloom::HtmlOutput& output,
            Options& options)
{
    const std::string folder = siteFolderOf(siteArgument);
    const webloom::PublishSettingsRead settingsRead = webloom::readPublishSettings(folder);
    if (!settingsRead.error.empty()) {
        webloom::reportProblem(Tool, settingsRead.error);
        return FailedStatus;
    }
    const webloom::PublishSettings& settings = settingsRead.settings;
    webloom::PublishAddress address;
    // A name from the settings wins over reading the argument as an address, so a target may have
    // a name that looks like one. The argument is parsed as an address only when no target has
    // that name.
    if (const webloom::PublishTargetSetting* named = settings.target(targetArgument)) {
        address = named->address;
    } else {
        std::string problem;
        const auto parsed = webloom::parsePublishAddress(targetArgument, problem);
        if (!parsed) {
            // Both readings have failed by now, so the message tells about both: the settings file
            // that lacks the name, and why the text is no address.
            webloom::reportProblem(Tool, "no target " + targetArgument + " in " + folder + "/" +
                                             std::string(webloom::PublishSettingsFileName) + ", and no address: " + problem);
            return 2;
        }
        address = *parsed;
    }
    // The two limits are replaced one by one. With 50 files and 10 percent in the settings,
    // --max-deletions=5 gives 5 files and still 10 percent.
    webloom::DeletionLimit limit = settings.deletionLimit;
    if (options.maxDeletions)
        limit.maxFiles = *options.maxDeletions;
    if (options.maxDeletionPercent)
        limit.maxPercent = *options.maxDeletionPercent;

    // The same output choice goes to the gathering and to the check, so that the check looks at
    // the pages in the form that is to be published.
    const webloom::SiteContents site = webloom::gatherSite(folder, settings, output);
    const webloom::SiteCheck check = webloom::checkSitePages(site.pages, output);
    if (!reportCheck(check, site, options.anyway))
        return RefusedStatus;
    // Stands before the opening of the target, where the password is needed, so the user reads the
    // warning first.
    if (address.sendsPasswordInClear())
        webloom::reportProblem(Tool, "warning: " + address.text() + " has no TLS: the password goes over the network in the clear");

    webloom::OpenedTarget opened = webloom::openPublishTarget(address, options.questions, sshSettings());
    if (!opened.target) {
        webloom::reportProblem(Tool, opened.error);
        // Opening can fail in two ways: a refusal ends with 1, and a target that could not be
        // opened for another reason with 3.
        return opened.refused ? RefusedStatus : FailedStatus;
    }
    // A plain pointer for the calls below; opened keeps the ownership and has to live until the
    // publish is over.
    webloom::PublishTarget* target = opened.target.get();
    // Made from the folder and the address together, so the record of what was published belongs
    // to this site at this target.
    webloom::ManifestStore store(folder, address.text());
    webloom::PublishManifest manifest;
    webloom::PublishPlan plan;
    // Fills manifest and plan, which runPublish needs later. After a failure neither is used.
    if (const webloom::TargetResult planned = webloom::planForTarget(site, *target, store, limit, manifest, plan); !planned) {
        webloom::reportProblem(Tool, planned.error());
        return FailedStatus;
    }
    // The listing is printed for a refused publish too, so that the user can see which deletions
    // went over the limit before raising it.
    if (options.dryRun || plan.deletionsRefused)
        webloom::writeText(stdout, webloom::planListing(plan));
    // Tested before the dry run returns, so a dry run over the limit ends with 1, as the real
    // publish would, and not with 0.
    if (plan.deletionsRefused) {
        webloom::reportProblem(Tool, "not published: " + std::to_string(plan.deletions.size()) +
                                         " files would be deleted of the " + std::to_string(plan.publishedBefore) +
                                         " published before, more than the limit (--max-deletions and "
                                         "--max-deletion-percent raise it)");
        return RefusedStatus;
    }
    if (options.dryRun)
        return 0;
    const webloom::PublishOutcome outcome = webloom::runPublish(plan, *target, store, manifest, {});
    // A publish that stopped halfway may have sent files already, so the message gives their
    // number along with the error.
    if (outcome.status != webloom::PublishStatus::Done) {
        webloom::reportProblem(Tool, outcome.error + " (" + std::to_string(outcome.filesSent) +
                                         " files were sent; the next publish sends the rest)");
        return FailedStatus;
    }
    webloom::writeText(stdout, webloom::publishedSummary(outcome, address.text()) + "\n");
    return 0;
}

// Tries this program's own options first, then those of the questions, and leaves the rest to the
// parser shared with the other tools. Nothing is published until the whole line has been read.
int run(int argc, char** argv)
{
    webloom::CommandLineOptions shared;
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // After the end of options the tests below are skipped, so a folder named "--dry-run" can
        // be given as the site.
        if (!shared.optionsEnded) {
            if (argument == "--dry-run") {
                options.dryRun = true;
                continue;
            }
            if (argument == "--anyway") {
                options.anyway = true;
                continue;
            }
            if (argument.starts_with("--max-deletions=")) {
                std::size_t count = 0;
                // The 16 is the length of "--max-deletions=", so "--max-deletions=30" leaves "30".
                // The limit is stored only when the number was read in full.
                if (!readNumber(argument.substr(16), count))
                    return webloom::usageError(Tool, "--max-deletions needs a number of files");
                options.maxDeletions = count;
                continue;
            }
            if (argument.starts_with("--max-deletion-percent=")) {
                unsigned percent = 0;
                // The range is tested only after the number was read, and 100 itself is allowed.
                // The 23 is the length of the option's name with its "=".
                if (!readNumber(argument.substr(23), percent) || percent > 100)
                    return webloom::usageError(Tool, "--max-deletion-percent needs a number from 0 to 100");
                options.maxDeletionPercent = percent;
                continue;
            }
            if (options.questions.takeArgument(argument))
                continue;
            // Caught here, before the shared parser could take them, because neither has a use in
            // publishing. The test on the first two letters covers "-j" alone as well as "-j4".
            if (argument == "--local" || argument.starts_with("-j"))
                return webloom::usageError(Tool, "unknown option " + std::string(argument) + ": a site is published in its Server HTML");
        }
        std::string problem;
        switch (webloom::takeSharedArgument(argc, argv, i, shared, problem)) {
        case webloom::SharedArgument::Taken:
            break;
        case webloom::SharedArgument::Info:
            return webloom::answerInfoRequest(Tool, webloom::infoRequest(argv[i]));
        case webloom::SharedArgument::Bad:
            return webloom::usageError(Tool, problem);
        case webloom::SharedArgument::Other:
            return webloom::usageError(Tool, "unknown option " + std::string(argument));
        }
    }
    // The order of the two names carries their meaning: the first is the site, the second the
    // target.
    if (shared.files.size() != 2)
        return webloom::usageError(Tool, shared.files.size() < 2 ? "a site and a target are needed" : "too many arguments");
    return publish(shared.files[0], shared.files[1], webloom::htmlOutputOf(shared), options);
}

} // namespace

int main(int argc, char** argv) { return webloom::finishOutput(Tool, run(argc, argv)); }
