/*
 * Turns the words of a page's shown text into findings. Words arrive with the index of their
 * object, and one that the checker rejects becomes an Info finding with the object's name and
 * line, the word and its suggestions, which the message also spells out.
 */
#include "core/check/spellingcheck.h"

#include "core/check/pagecheck.h"
#include "core/model/objectkinds.h"
#include "core/spelling/spellingwords.h"

#include <algorithm>

namespace webloom {

std::vector<Finding> spellingFindings(const PageRecord& page, const std::vector<int>& givenLines,
                                      SpellChecker& checker)
{
    // Given lines that are too few to be indexed by every object are dropped as a whole, and the
    // lines are worked out from the page instead.
    const std::vector<int> objectLines =
        givenLines.size() >= static_cast<std::size_t>(page.count()) ? givenLines : writtenObjectLines(page);
    std::vector<Finding> findings;
    int object = -1;
    std::vector<std::string> told; // the words already told for the object
    for (const PageWord& word : pageSpellingWords(page)) {
        // Relies on the words of one object arriving together: a change of index forgets the told
        // words, so the next object reports them again.
        if (word.objectIndex != object) {
            object = word.objectIndex;
            told.clear();
        }
        if (checker.isCorrect(word.word) || std::find(told.begin(), told.end(), word.word) != told.end())
            continue;
        told.push_back(word.word);
        Finding finding;
        finding.id = "spelling";
        finding.level = FindingLevel::Info;
        finding.object = page.object(object).line(ObjectLine::Name);
        finding.objectIndex = object;
        finding.line = objectLines[static_cast<std::size_t>(object)];
        finding.word = word.word;
        finding.suggestions = checker.suggestions(word.word, MaxSpellingSuggestions);
        const Kind kind = KindOfTag(page.object(object).line(ObjectLine::Header));
        finding.message = std::string(kind == Kind::None ? std::string_view("object") : kindInfo(kind).messageWord);
        finding.message += " \"" + finding.object + "\": the word \"" + word.word + "\" is not in the dictionary";
        // Suggestions a and b append " (perhaps a, b"; the bracket is closed after the loop.
        for (std::size_t i = 0; i < finding.suggestions.size(); ++i)
            finding.message += (i == 0 ? " (perhaps " : ", ") + finding.suggestions[i];
        if (!finding.suggestions.empty())
            finding.message += ')';
        findings.push_back(std::move(finding));
    }
    return findings;
}

} // namespace webloom
