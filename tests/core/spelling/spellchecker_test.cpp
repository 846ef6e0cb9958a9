/*
 * Runs spell checking from the choice of a dictionary to the reported finding. A language tag and
 * a list of folders lead to a pair of .aff and .dic files, and opening them yields either a
 * checker or an error text. The checker then judges single words or, through spellingFindings, the
 * shown texts of a page, and a finding can be written as JSON. Most tests use small dictionaries
 * written by the fixture; the last one uses the system's.
 */
#include "core/check/findingreport.h"
#include "core/check/spellingcheck.h"
#include "core/spelling/dictionaryfiles.h"
#include "core/spelling/hunspellchecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

// A folder of tiny dictionaries made here, so that nothing hangs on what
// the installed ones hold.
class SpellCheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. TearDown empties the place, so dictionaries added by one test are not found by
        // the next.
        mFolder = fs::temp_directory_path() / ("webloom-spelling-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
        // TRY names the letters Hunspell tries when it looks for suggestions. The .dic file opens
        // with its number of words, here 5, followed by one word a line.
        write("xx_YY.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkw\n");
        write("xx_YY.dic", "5\nhello\nworld\nwalk\nthe\ncaf\xC3\xA9\n");
    }
    void TearDown() override { fs::remove_all(mFolder); }

    void write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the bytes as given, which the damaged dictionary and the UTF-8 words
        // need.
        std::ofstream(mFolder / name, std::ios::binary) << text;
    }
    std::vector<std::string> folders() const { return {mFolder.string()}; }

    fs::path mFolder;
};

TEST_F(SpellCheckerTest, TellsWordsAndOffersSuggestions)
{
    OpenedSpellChecker opened = openSpellCheckerFor("xx-YY", folders());
    ASSERT_TRUE(opened) << opened.error;
    SpellChecker& checker = *opened.checker;
    EXPECT_TRUE(checker.isCorrect("hello"));
    // A capital at the start is accepted for a word listed in small letters. "Webloom" is in
    // neither form, so it stays wrong until accept() takes it in.
    EXPECT_TRUE(checker.isCorrect("Hello"));
    EXPECT_TRUE(checker.isCorrect("caf\xC3\xA9"));
    EXPECT_FALSE(checker.isCorrect("helo"));
    EXPECT_FALSE(checker.isCorrect("Webloom"));
    const std::vector<std::string> offered = checker.suggestions("helo", 3);
    ASSERT_FALSE(offered.empty());
    EXPECT_LE(offered.size(), 3u);
    EXPECT_EQ(offered.front(), "hello");
    checker.accept("Webloom");
    EXPECT_TRUE(checker.isCorrect("Webloom"));
    // A word longer than a dictionary holds is left alone.
    EXPECT_TRUE(checker.isCorrect(std::string(300, 'q')));
}

TEST_F(SpellCheckerTest, FindsTheDictionaryOfTheLanguage)
{
    write("de_DE.aff", "SET UTF-8\n");
    write("de_DE.dic", "1\nWort\n");
    write("de_CH_frami.aff", "SET UTF-8\n");
    write("de_CH_frami.dic", "1\nWort\n");
    write("fr.aff", "SET UTF-8\n");
    write("fr.dic", "1\nmot\n");
    // Gives the name of the dictionary found, or "-" for none, so that a miss can be compared like
    // a hit.
    const auto nameFor = [&](const char* tag) {
        const std::optional<DictionaryFiles> files = findDictionary(tag, folders());
        return files ? files->name : std::string("-");
    };
    // With both de_DE and de_CH_frami there, plain "de" takes de_DE. "DE-at" has no dictionary of
    // its own region and ends there too, whatever the case of its letters.
    EXPECT_EQ(nameFor("de"), "de_DE");
    EXPECT_EQ(nameFor("DE-at"), "de_DE");
    EXPECT_EQ(nameFor("xx"), "xx_YY"); // any dictionary of the language
    EXPECT_EQ(nameFor("fr-CA"), "fr");
    EXPECT_EQ(nameFor("it"), "-");
    EXPECT_EQ(dictionaryNames("en"), (std::vector<std::string>{"en_US", "en_EN", "en"}));
    // The order is the order of preference: the region asked for, then the usual ones of the
    // language, then the bare language, which is how fr-CA comes to "fr" above.
    EXPECT_EQ(dictionaryNames("en-GB"), (std::vector<std::string>{"en_GB", "en_US", "en_EN", "en"}));
    // The script part, Latn, has no place in a dictionary's name.
    EXPECT_EQ(dictionaryNames("sr-Latn-RS").front(), "sr_RS");
    // Folders are parted by colons; a relative one is dropped and the system's folder is added at
    // the end.
    EXPECT_EQ(dictionaryFolders("relative:/opt/dicts"),
              (std::vector<std::string>{"/opt/dicts", std::string(SystemDictionaryFolder)}));
}

TEST_F(SpellCheckerTest, MissingOrDamagedDictionaryGivesAMessage)
{
    write("bad_XX.aff", "SET UTF-8\n");
    write("bad_XX.dic", "\x89PNG not a word list");
    write("old_XX.aff", "SET ISO8859-1\n");
    write("old_XX.dic", "1\nwort\n");
    struct Case {
        const char* tag;
        const char* says;
    };
    // Each row fails at another stage: no files found, a .dic that does not start with a number of
    // words, and an encoding that is refused by name.
    const Case cases[] = {
        {"zz", "No spelling dictionary is installed for the language zz."},
        {"bad-XX", "is damaged"},
        {"old-XX", "ISO8859-1"},
    };
    for (const Case& c : cases) {
        const OpenedSpellChecker opened = openSpellCheckerFor(c.tag, folders());
        EXPECT_FALSE(opened) << c.tag;
        EXPECT_NE(opened.error.find(c.says), std::string::npos) << opened.error;
    }
    // The files are named directly here, past the search, so the failure is that of reading them.
    const OpenedSpellChecker unreadable =
        openHunspellChecker({"gone", (mFolder / "gone.aff").string(), (mFolder / "gone.dic").string()});
    EXPECT_FALSE(unreadable);
    EXPECT_NE(unreadable.error.find("gone.aff cannot be read"), std::string::npos) << unreadable.error;
}

TEST_F(SpellCheckerTest, FindingsNameTheWordOncePerObject)
{
    OpenedSpellChecker opened = openSpellCheckerFor("xx", folders());
    ASSERT_TRUE(opened) << opened.error;
    PageRecord page;
    page.append({"!@#NFFF", "Intro", "hello wrold", "the wrold <b>helo</b>"});
    page.append({"LABNFFF", "Wrold", "hello"});
    // The numbers 7 and 12 are the file lines of the two objects. "wrold" stands in both lines of
    // Intro and is reported once, at 7, the object's line rather than the text's. The second
    // object gives nothing, as its name "Wrold" is not shown text.
    const std::vector<Finding> findings = spellingFindings(page, {7, 12}, *opened.checker);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].id, "spelling");
    EXPECT_EQ(findings[0].level, FindingLevel::Info);
    EXPECT_EQ(findings[0].word, "wrold");
    EXPECT_EQ(findings[0].line, 7);
    EXPECT_EQ(findings[0].object, "Intro");
    EXPECT_EQ(findings[0].suggestions, std::vector<std::string>{"world"});
    EXPECT_EQ(findings[0].message, "Text \"Intro\": the word \"wrold\" is not in the dictionary (perhaps world)");
    EXPECT_EQ(findings[1].word, "helo");
    // The quotation marks around Intro and wrold inside the message must come out escaped.
    EXPECT_EQ(jsonFindings("p.wbl", {findings[0]}),
              "  {\"file\": \"p.wbl\", \"line\": 7, \"level\": \"info\", \"id\": \"spelling\", \"message\": "
              "\"Text \\\"Intro\\\": the word \\\"wrold\\\" is not in the dictionary (perhaps world)\", \"object\": "
              "\"Intro\", \"word\": \"wrold\", \"suggestions\": [\"world\"]}");
}

// The installed English dictionary, when there is one.
TEST(InstalledDictionary, EnglishKnowsItsWords)
{
    OpenedSpellChecker opened = openSpellCheckerFor("en", {std::string(SystemDictionaryFolder)});
    if (!opened)
        GTEST_SKIP() << opened.error;
    EXPECT_TRUE(opened.checker->isCorrect("receive"));
    EXPECT_TRUE(opened.checker->isCorrect("don't"));
    EXPECT_FALSE(opened.checker->isCorrect("recieve"));
    // The ranking belongs to the installed dictionary, so "receive" may stand anywhere among the
    // first three.
    const std::vector<std::string> offered = opened.checker->suggestions("recieve", 3);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "receive"), offered.end());
}

} // namespace
} // namespace webloom
