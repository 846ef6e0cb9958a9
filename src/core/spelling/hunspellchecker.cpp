/*
 * Puts a Hunspell dictionary behind the SpellChecker interface. openSpellCheckerFor finds the
 * files for a language, and openHunspellChecker looks at the start of both before it builds a
 * HunspellChecker, so that trouble it finds there reaches the user as a sentence. The checker
 * remembers Hunspell's answers in two maps, one of verdicts and one of suggestions. One mutex
 * guards both maps and the Hunspell object.
 */
#include "core/spelling/hunspellchecker.h"

#include "core/files/atomicfile.h"

#include <hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>

#include <unistd.h>

namespace webloom {

namespace {

// Hunspell takes words up to this many bytes; a longer one is no word of a
// dictionary, and is left alone rather than reported.
constexpr std::size_t MaxWordBytes = 100;

class HunspellChecker final : public SpellChecker {
public:
    HunspellChecker(const DictionaryFiles& files) : mHunspell(files.affixFile.c_str(), files.wordFile.c_str()) {}

    bool isCorrect(std::string_view word) override
    {
        if (word.empty() || word.size() > MaxWordBytes)
            return true;
        std::string key(word);
        // The lock covers the Hunspell call as well as the map, since one Hunspell object is not
        // meant for several threads at once. A slow suggestion therefore holds up the other
        // callers.
        std::lock_guard lock(mMutex);
        if (const auto known = mKnown.find(key); known != mKnown.end())
            return known->second;
        const bool correct = mHunspell.spell(key);
        // key may be moved only now, after spell has read it.
        mKnown.emplace(std::move(key), correct);
        return correct;
    }

    std::vector<std::string> suggestions(std::string_view word, std::size_t most) override
    {
        if (word.empty() || word.size() > MaxWordBytes)
            return {};
        std::string key(word);
        std::lock_guard lock(mMutex);
        // Hunspell takes tens of milliseconds to suggest, and a page's
        // misspelt words recur (a name in every object): each is asked once.
        auto offered = mOffered.find(key);
        // The full list is kept, not the first most words, so a later call that asks for more is
        // still answered from the map.
        if (offered == mOffered.end())
            offered = mOffered.emplace(key, mHunspell.suggest(key)).first;
        const std::vector<std::string>& all = offered->second;
        // The smaller of the two numbers keeps the end in range: asking for 5 when 3 are held
        // gives 3.
        return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(most, all.size()))};
    }

    void accept(std::string_view word) override
    {
        if (word.empty() || word.size() > MaxWordBytes)
            return;
        std::lock_guard lock(mMutex);
        mHunspell.add(std::string(word));
        // Assignment rather than emplace: a word already checked and held as false must turn true,
        // and emplace would leave the old verdict.
        mKnown[std::string(word)] = true;
    }

private:
    std::mutex mMutex;
    Hunspell mHunspell;
    std::unordered_map<std::string, bool> mKnown;
    std::unordered_map<std::string, std::vector<std::string>> mOffered;
};

// The first bytes of a file, or the system's reason.
bool readStart(const std::string& path, std::string& start, std::string& reason)
{
    const int fd = openRegularFile(path, reason);
    if (fd < 0)
        return false;
    char buffer[4096];
    // One read of at most 4096 bytes is what the checks below get to see. An empty file is no
    // failure here; as a word file it fails startsWithCount.
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (got < 0) {
        reason = "cannot be read";
        return false;
    }
    start.assign(buffer, static_cast<std::size_t>(got));
    return true;
}

// The character set an affix file names in its SET line ("ISO8859-1" when
// none, as Hunspell reads it).
std::string characterSetOf(std::string_view affix)
{
    for (std::size_t at = 0; at < affix.size();) {
        // A last line without a newline ends at the size of the text; at then passes the size and
        // the loop stops.
        const std::size_t end = std::min(affix.find('\n', at), affix.size());
        std::string_view line = affix.substr(at, end - at);
        // A byte-order mark at the start of the file would otherwise hide a SET on the first line.
        if (line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        if (line.starts_with("SET ") || line.starts_with("SET\t")) {
            line.remove_prefix(4);
            while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
                line.remove_prefix(1);
            // This also takes off the "\r" of a file with Windows line ends, so "SET UTF-8\r"
            // gives "UTF-8".
            while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
                line.remove_suffix(1);
            return std::string(line);
        }
        at = end + 1;
    }
    return "ISO8859-1";
}

// Whether the text opens with a whole number, after an optional byte-order mark: "62118\n" and a
// bare "62118" pass, "62118x" and an empty text do not.
bool startsWithCount(std::string_view words)
{
    if (words.starts_with("\xEF\xBB\xBF"))
        words.remove_prefix(3);
    std::size_t digits = 0;
    while (digits < words.size() && std::isdigit(static_cast<unsigned char>(words[digits])))
        ++digits;
    // The size is compared first so that words[digits] is read only when it exists.
    return digits > 0 && (digits == words.size() || std::isspace(static_cast<unsigned char>(words[digits])));
}

} // namespace

OpenedSpellChecker openHunspellChecker(const DictionaryFiles& files)
{
    OpenedSpellChecker opened;
    std::string affix;
    std::string words;
    std::string reason;
    if (!readStart(files.affixFile, affix, reason)) {
        opened.error = "The spelling dictionary " + files.affixFile + " cannot be read: " + reason;
        return opened;
    }
    if (!readStart(files.wordFile, words, reason)) {
        opened.error = "The spelling dictionary " + files.wordFile + " cannot be read: " + reason;
        return opened;
    }
    if (!startsWithCount(words)) {
        opened.error = "The spelling dictionary " + files.wordFile + " is damaged: it does not start with its word count";
        return opened;
    }
    const std::string set = characterSetOf(affix);
    // Words are handed to Hunspell as the UTF-8 they come in, with no conversion, so a dictionary
    // in another set would be matched against the wrong bytes. An affix file with no SET line
    // found counts as ISO8859-1 and is refused too.
    if (set != "UTF-8" && set != "utf-8") {
        opened.error = "The spelling dictionary " + files.affixFile + " is in the character set " + set +
                       "; only UTF-8 dictionaries are read";
        return opened;
    }
    opened.checker = std::make_unique<HunspellChecker>(files);
    return opened;
}

OpenedSpellChecker openSpellCheckerFor(std::string_view languageTag, const std::vector<std::string>& folders)
{
    const std::optional<DictionaryFiles> files = findDictionary(languageTag, folders);
    // The null checker is what makes the result test false; the message goes with it.
    if (!files)
        return {nullptr, noDictionaryMessage(languageTag)};
    return openHunspellChecker(*files);
}

} // namespace webloom
