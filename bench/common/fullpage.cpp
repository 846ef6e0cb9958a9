/*
 * Builds the pages that benchmarks work on from one table of property lines for each kind of
 * object. One builder takes the kinds in turn and keeps the table's texts; the other draws kinds
 * and texts from a seeded generator. Both pass the object's index to the table, which puts it in
 * the object's name. No state is kept between calls, so equal arguments give equal pages.
 */
#include "fullpage.h"

#include <cstdint>
#include <random>
#include <string>

namespace webloom {

Lines typicalObject(Kind kind, int n)
{
    const std::string id = std::to_string(n);
    // Kind numbers start at 1 and the cases at 0, so kind 1 takes case 0 and kind 17 gives 16,
    // which has no case of its own and ends in the default.
    switch (kindNumber(kind) - 1) {
    case 0: return {"!@#NFFF", "Text" + id, "The quick brown fox jumps over the lazy dog, line one.",
                    "A second line of text with <markup> & entities as typed.", "Third line."};
    case 1: return {"!#$2TFFM", "Picture" + id, "/home/user/site/pictures/logo.gif", "pictures/logo.gif", "Our logo"};
    case 2: return {"$%^NTFFT", "Anchor" + id, "/home/user/site/arrow.gif", "arrow.gif", "news.htm", "Read the news"};
    case 3: return {"^$#NFTFB", "Jump" + id, "", "", "Label" + id, "Jump to the label"};
    case 4: return {"*%&NFFF", "Bullet" + id, "First item", "first.htm", " Nested item", "", "  Deeper item",
                    "deeper.htm", "Back out", ""};
    case 5: return {"*%@1FFF", "Enumerated" + id, "Step one", "", "Step two", "two.htm", " Detail", ""};
    case 6: return {"#*%", "Paragrpah" + id};
    case 7: return {"#*(", "HRuling" + id};
    case 8: return {")(%NTFF", "SEdit" + id, "Your name:", "30", "60"};
    case 9: return {"()%NFFF", "MEdit" + id, "Comments:", "4", "40"};
    case 10: return {"$(!NFFF", "ListBox" + id, "Country:", "3", "Germany", "France", "Italy", "Spain"};
    case 11: return {"$)!NFFFH", "CheckBox" + id, "Topics:", "Releases", "T", "Tips", "F", "Events", "F"};
    case 12: return {"%!~NFFFV", "RadioBtn" + id, "Format:", "HTML", "T", "Plain text", "F"};
    case 13: return {"`~)", "SubmitBtn" + id, "Send", "https://example.com/cgi-bin/register"};
    case 14: return {"`~(", "ResetBtn" + id, "Clear"};
    case 15: return {"LAB2FFF", "Label" + id, "A label caption"};
    default: return {"LSTNFFF", "List" + id, "Home", "index.htm", " News", "news.htm", "Contact", ""};
    }
}

PageRecord fullPageOfEveryKind() { return pageOfEveryKind(PageRecord::MaxObjects); }

PageRecord pageOfEveryKind(int objects)
{
    PageRecord page;
    page.setTitle("A page with every kind of object");
    page.setBackground("/home/user/site/bg.gif", "bg.gif");
    // The remainder runs from 0 to 16 and kind numbers from 1, hence the added 1: objects 0 and 17
    // are both of kind 1. In 512 objects the 17 kinds go round 30 times with two left over, so
    // kinds 1 and 2 come once more than the others.
    for (int i = 0; i < objects; ++i)
        page.append(typicalObject(kindOfNumber(i % KindCount + 1), i));
    return page;
}

namespace {

// Words of the lengths a page's texts have, some with what the checker
// warns of.
constexpr const char* Words[] = {"the", "quick", "brown", "fox", "jumps", "over", "a", "lazy", "dog", "our",
                                 "company", "news", "products", "contact", "about", "us", "page", "home",
                                 "information", "services", "price", "list", "&", "<b>", "welcome", "to",
                                 "Webloom", "gallery", "2026", "summer", "of", "and", "with", "every", "day"};

// Each draw advances the one generator, so a result depends on all draws before it. The bound
// given to below must not be 0, as it divides by it.
class RandomText {
public:
    explicit RandomText(unsigned seed) : mNumbers(seed) {}

    // A whole number from 0 to below bound (the generator's raw output,
    // which the standard fixes, unlike its distributions).
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(mNumbers() % bound); }

    // Both limits are included: for 2 and 6 the draw is below 5, 0 to 4, which makes 2 to 6 words.
    // most must not be less than fewest, or the unsigned difference goes wrong.
    std::string words(std::uint32_t fewest, std::uint32_t most)
    {
        std::string text;
        for (std::uint32_t n = fewest + below(most - fewest + 1); n > 0; --n) {
            if (!text.empty())
                text += ' ';
            // The bound follows the table's size, so adding or removing a word changes the pages
            // that the seeds give.
            text += Words[below(std::size(Words))];
        }
        return text;
    }

private:
    std::mt19937 mNumbers;
};

} // namespace

// The order of draws is part of the result: the title first, then for each object its kind and its
// texts. A draw added in between changes everything after it.
PageRecord randomFullPage(unsigned seed)
{
    RandomText random(seed);
    PageRecord page;
    page.setTitle(random.words(2, 6));
    page.setBackground("/home/user/site/bg.gif", "bg.gif");
    for (int i = 0; i < PageRecord::MaxObjects; ++i) {
        Lines lines = typicalObject(kindOfNumber(static_cast<int>(random.below(KindCount)) + 1), i);
        // Every shown text of the typical object becomes random words:
        // captions, prompts, items; names, addresses and sizes stay.
        for (std::size_t l = 2; l < lines.size(); ++l)
            if (lines[l].find(' ') != std::string::npos && lines[l].find('/') == std::string::npos)
                lines[l] = random.words(1, 12);
        page.append(std::move(lines));
    }
    return page;
}

} // namespace webloom
