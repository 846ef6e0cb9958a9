/*
 * Sorts command-line arguments into the options the tools share, one argument per call, and turns
 * the finished options into the form of HTML to write. The caller owns the loop and the index,
 * which moves here only when "-j" takes its number from the next argument. Repeated options
 * overwrite each other, so the last one wins.
 */
#include "commandlineoptions.h"

#include "parallelrun.h"

#include "core/html/languagetag.h"
#include "tooloutput.h"

#include <optional>
#include <string_view>

namespace webloom {

SharedArgument takeSharedArgument(int argc, char** argv, int& index, CommandLineOptions& options, std::string& problem)
{
    const std::string_view argument = argv[index];
    // A lone "-" and an empty argument are too short to be options and count as files.
    if (options.optionsEnded || argument.size() < 2 || argument.front() != '-') {
        options.files.emplace_back(argument);
    } else if (argument == "--") {
        options.optionsEnded = true;
    } else if (argument == "--local") {
        options.version = OutputVersion::Local;
    } else if (argument == "--server") {
        options.version = OutputVersion::Server;
    } else if (argument == "--html5") {
        options.html5 = true;
    } else if (argument.starts_with("--lang=") || argument == "--lang") {
        // The prefix "--lang=" is 7 characters, so "--lang=en" leaves "en"; a bare "--lang" ends
        // up empty like "--lang=" and gets the same message.
        const std::string_view tag = argument == "--lang" ? std::string_view() : argument.substr(7);
        if (tag.empty()) {
            problem = "--lang needs a language tag, as in --lang=en";
            return SharedArgument::Bad;
        }
        if (!isWellFormedLanguageTag(tag)) {
            problem = "--lang: \"" + std::string(tag) + "\" " + std::string(languageTagProblem());
            return SharedArgument::Bad;
        }
        options.language = tag;
    } else if (argument.starts_with("-j")) {
        // "-j N" or "-jN"
        std::string_view count = argument.substr(2);
        if (count.empty()) {
            if (index + 1 == argc) {
                problem = "-j needs a number of jobs";
                return SharedArgument::Bad;
            }
            // Whatever follows is taken as the count, so "-j --local" fails as a bad number.
            count = argv[++index];
        }
        const std::optional<unsigned> parsed = parseJobCount(count);
        if (!parsed) {
            problem = "bad number of jobs " + std::string(count);
            return SharedArgument::Bad;
        }
        options.jobs = *parsed;
    } else if (infoRequest(argument) != InfoRequest::None) {
        // The index still points at this argument, so the caller can pass it to infoRequest again.
        return SharedArgument::Info;
    } else {
        return SharedArgument::Other;
    }
    return SharedArgument::Taken;
}

HtmlOutput htmlOutputOf(const CommandLineOptions& options)
{
    HtmlOutput output(options.version);
    output.html5 = options.html5;
    output.language = options.language;
    return output;
}

} // namespace webloom
