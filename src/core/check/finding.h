#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace webloom {

// Info tells of something that may be meant (a page nothing links to): it
// fails no check, not even with warnings taken as errors.
enum class FindingLevel { Error, Warning, Info };

// "error", "warning" or "info", as reports write the level.
std::string_view levelName(FindingLevel level);

// One thing that will go wrong in the browser.
struct Finding {
    Finding(std::string findingId = {}, FindingLevel findingLevel = FindingLevel::Warning, std::string findingMessage = {},
            std::string objectName = {}, int index = -1, int fileLine = 0)
        : id(std::move(findingId)), level(findingLevel), message(std::move(findingMessage)),
          object(std::move(objectName)), objectIndex(index), line(fileLine)
    {
    }

    std::string id; // stable, such as "picture-missing"
    FindingLevel level = FindingLevel::Warning;
    std::string message; // names the object and what is wrong
    std::string object;  // the object's name; empty for the page itself
    int objectIndex = -1; // the object's index on its page; -1 for the page
    int line = 0;         // 1-based line of the page file: the object's count line, 4 title, 5 background
    // For a misspelt word ("spelling"): the word and what the dictionary offers.
    std::string word;
    std::vector<std::string> suggestions;
};

} // namespace webloom
