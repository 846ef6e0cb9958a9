#include "core/spelling/spellingwords.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    for (const WordSpan& span : spellingWords(text))
        words.emplace_back(text.substr(span.offset, span.length));
    return words;
}

TEST(SpellingWords, TakesLettersAndLeavesNumbersAddressesAndFileNames)
{
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"Hello, world!", {"Hello", "world"}},
        {"  don't stop\tnow ", {"don't", "stop", "now"}},
        {"it\xE2\x80\x99s", {"it\xE2\x80\x99s"}},          // a typographic apostrophe joins
        {"'quoted' word's", {"quoted", "word's"}},          // but does not start or end a word
        {"well-known (twice)", {"well", "known", "twice"}}, // hyphens and brackets part words
        {"abc123 4th 2027 mp3 ok", {"ok"}},                 // words with digits are left alone
        {"see www.example.org now", {"see", "now"}},
        {"at https://example.org/wrold or ftp://x", {"at", "or"}},
        {"mail me@exmple.org soon", {"mail", "soon"}},
        {"open index.html or pics/logo.gif", {"open", "or"}},
        {"End. Next", {"End", "Next"}},                     // a full stop before a blank ends a sentence
        {"caf\xC3\xA9 \xC3\xA9t\xC3\xA9 Stra\xC3\x9F" "e", {"caf\xC3\xA9", "\xC3\xA9t\xC3\xA9", "Stra\xC3\x9F" "e"}},
        {"\xC2\xAB" "Wort\xC2\xBB\xC2\xA0und\xE2\x80\x94so", {"Wort", "und", "so"}}, // guillemets, no-break space, dash
        {"", {}},
        {"\xFF\xFE bad", {"bad"}}, // bytes that are no UTF-8 are no letters
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordsOf(c.text), c.words) << c.text;
}

TEST(SpellingWords, SpansPointIntoTheText)
{
    const std::vector<WordSpan> spans = spellingWords("a caf\xC3\xA9 b");
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[1], (WordSpan{2, 5}));
    EXPECT_EQ(spans[2], (WordSpan{8, 1}));
}

TEST(SpellingWords, VisibleTextHoldsNoMarkupOrAddress)
{
    EXPECT_EQ(visibleLineText("<b>Helo</b> <a href=\"https://x.org/wrold\">lnk</a> &amp; more"), "Helo lnk & more");
    // A line of other markup: tags and references blanked in place.
    EXPECT_EQ(visibleLineText("<font color=red>Teh</font>&nbsp;end"), std::string(16, ' ') + "Teh" + std::string(7, ' ') +
                                                                          std::string(6, ' ') + "end");
    EXPECT_EQ(visibleLineText("a < b"), "a < b");
    // Windows-1252 of older pages reads as its letters.
    EXPECT_EQ(visibleLineText("caf\xE9"), "caf\xC3\xA9");
}

TEST(SpellingWords, PageWordsComeFromShownLinesOnly)
{
    PageRecord page;
    page.append({"!@#NFFF", "Introo", "First <a href=\"pagee.wbl\">linne</a>", "second"});
    page.append({"LABNFFF", "Topp", "Captionn"});
    std::vector<std::string> words;
    for (const PageWord& word : pageSpellingWords(page))
        words.push_back(std::to_string(word.objectIndex) + ":" + std::to_string(word.line) + ":" + word.word);
    EXPECT_EQ(words, (std::vector<std::string>{"0:2:First", "0:2:linne", "0:3:second", "1:2:Captionn"}));
}

} // namespace
} // namespace webloom
