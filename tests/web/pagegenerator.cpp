// Writes random page files for the validator and accessibility tests: every
// kind of object, texts with markup characters and 8-bit bytes, names with
// blanks and repeats, list levels that jump, field numbers that are not
// numbers. The same seed always gives the same pages.
// Usage: webloom_page_generator SEED COUNT FOLDER

#include "core/files/pagefilewriter.h"
#include "core/model/pagerecord.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using webloom::Lines;

// A small generator of its own, so that a seed means the same pages with
// every standard library.
class Random {
public:
    // Seed 0 gives the state 1 and not 0, from which the shifts in next() would yield nothing but
    // zeros. The multiplication sets neighbouring seeds far apart.
    explicit Random(std::uint64_t seed) : mState(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // A xorshift step: the state is mixed with shifted copies of itself, and the result is its
    // bits above the lowest eleven, cut to 32. Each call moves the state on, so adding, dropping
    // or reordering a draw anywhere changes what a seed produces from there on.
    std::uint32_t next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 7;
        mState ^= mState << 17;
        return static_cast<std::uint32_t>(mState >> 11);
    }
    // Gives 0 to n - 1. n must be above zero, as the remainder by zero is undefined; pick()
    // therefore needs a list that is not empty.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    // below(100) gives 0 to 99, so chance(30) holds for the thirty values 0 to 29.
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T& pick(const std::vector<T>& from) { return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))]; }

private:
    std::uint64_t mState;
};

// Opening and closing tags are drawn independently, so they come out unbalanced, wrongly nested or
// in mixed case. Since pick() draws by position, adding or moving an entry changes the pages of
// existing seeds.
const std::vector<std::string> Fragments = {
    "Hello", "world", " ", "  ", "<", ">", "&", "\"", "'", "<b>", "</b>", "<pre>", "</PRE>", "&amp;", "&#",
    "<!--", "-->", "<script>", "<A HREF=\"x\">", "caf\xE9", "\x80uro", "\x93quoted\x94", "na\xEFve", "\xFF\xFE",
    "\xC3\xA9t\xC3\xA9", "\x81\x8D\x8F\x90\x9D", "\t", "tab\there", "%", "#", "x=1&y=2", "</body>", "]]>", "\x7F",
    "<i>", "</i>", "<u>", "</U>", "<code>", "</code>", "<a href=\"about.htm#top\">", "<a href='a b\"c.htm'>",
    "<a href=\"javascript:x()\">", "<a>", "</a>", "&lt;", "&#65;", "&#0;", "&#x1F600;", "&nbsp;"};

// Joins 0 to maxPieces pieces, so the text may be empty. About 15 in 100 pieces are a single byte
// from 0x80 to 0xFF, the others come from the list above.
std::string randomText(Random& random, int maxPieces)
{
    std::string text;
    const int pieces = random.below(maxPieces + 1);
    for (int i = 0; i < pieces; ++i)
        text += random.chance(15) ? std::string(1, static_cast<char>(0x80 + random.below(128))) : random.pick(Fragments);
    // The longest fragment has 25 characters and callers ask for at most five pieces, 125 bytes,
    // so the limit comes into play only if either grows. It cuts by bytes, even in the middle of a
    // tag.
    if (text.size() > 255)
        text.resize(255);
    return text;
}

// Builds a header line from the tag, one character of "N123456", three T or F flags and, if asked
// for, a placement letter: "!#$" may become "!#$3FTFM". Groups pass "HV" as their letters in place
// of the default three.
std::string header(Random& random, std::string_view tag, bool placement, std::string_view placements = "TMB")
{
    std::string line(tag);
    line += "N123456"[random.below(7)];
    for (int i = 0; i < 3; ++i)
        line += random.chance(30) ? 'T' : 'F';
    if (placement)
        line += placements[static_cast<std::size_t>(random.below(static_cast<int>(placements.size())))];
    return line;
}

std::string flag(Random& random) { return random.chance(50) ? "T" : "F"; }

// About 70 in 100 results are plain numbers from 0 to 59; the rest are empty, negative, padded,
// too large for 32 bits or not numbers at all.
std::string number(Random& random)
{
    static const std::vector<std::string> odd = {"", "0", "-3", "abc", "12x", "$1F", "99999999999", " 7", "007"};
    return random.chance(70) ? std::to_string(random.below(60)) : random.pick(odd);
}

// Serves a whole run: the generator and the name counter carry on from page to page, so a page
// depends on those made before it, while the label names are drawn anew for each.
class PageMaker {
public:
    explicit PageMaker(Random& random) : mRandom(random) {}

    webloom::PageRecord make()
    {
        webloom::PageRecord page;
        page.setTitle(mRandom.chance(20) ? std::string() : randomText(mRandom, 4));
        if (mRandom.chance(30))
            page.setBackground(picturePath(), address());
        // From 0 to 23 objects, so an empty page occurs as well.
        const int count = mRandom.below(24);
        // The label names are settled before the objects, so that a jump can point to a label
        // further down the page. The loop runs once per object, which leaves about one name for
        // seven objects.
        mLabels.clear();
        for (int i = 0; i < count; ++i)
            if (mRandom.chance(15))
                mLabels.push_back(name("Label"));
        std::size_t nextLabel = 0;
        for (int i = 0; i < count; ++i) {
            const int kind = 1 + mRandom.below(17);
            // Labels take the promised names in order; once these are used up, object() makes a
            // label with a name of its own. Nothing forces enough labels to be drawn, so some
            // jumps lead to a name the page does not hold.
            if (kind == 16 && nextLabel < mLabels.size()) {
                page.append({header(mRandom, "LAB", false), mLabels[nextLabel++], randomText(mRandom, 3)});
                continue;
            }
            page.append(object(kind));
        }
        return page;
    }

private:
    Random& mRandom;
    std::vector<std::string> mLabels;
    int mNumber = 0;

    // The chances apply one after the other: 10 in 100 names contain a blank, 8 in 100 of the
    // others are "same", 5 in 100 of what remains are empty. About 79 in 100 end up as the stem
    // with a running number, which does not repeat within a run.
    std::string name(std::string_view stem)
    {
        if (mRandom.chance(10))
            return "with blank " + std::to_string(mRandom.below(3));
        if (mRandom.chance(8))
            return "same";
        if (mRandom.chance(5))
            return {};
        return std::string(stem) + std::to_string(mNumber++);
    }

    std::string picturePath()
    {
        static const std::vector<std::string> paths = {
            "", "logo.gif", "/home/user/pictures/logo.gif", "C:\\WEB\\LOGO.GIF", "my picture \xE9.gif",
            "/tmp/a b/c#d?.gif", "C:\\Program Files\\x%y.gif"};
        return mRandom.pick(paths);
    }

    std::string address()
    {
        static const std::vector<std::string> addresses = {
            "", "index.htm", "news.htm#Top", "http://example.com/a b?x=1&y=<2>", "#top", "mailto:me@example.com",
            "page \xE9.htm", "100%.htm", "a:b/c", "..\\up\\page.htm", "form.htm#\"quoted\"", "x.htm#a#b",
            "https://example.org/{x}|[y]^`z`"};
        if (mRandom.chance(20))
            return "page" + randomText(mRandom, 2) + ".htm";
        return mRandom.pick(addresses);
    }

    // Aims at a promised label in about 70 of 100 cases if the page has one, otherwise at random
    // text, which may be empty or match nothing.
    std::string jumpTarget()
    {
        if (!mLabels.empty() && mRandom.chance(70))
            return mRandom.pick(mLabels);
        return randomText(mRandom, 2);
    }

    // After the header and the name come two lines per item: the text, indented by one blank per
    // level, and the link, which is empty for an item without one.
    Lines listObject(std::string_view tag, std::string_view stem)
    {
        Lines lines{header(mRandom, tag, false), name(stem)};
        const int items = mRandom.below(8);
        int level = 0;
        for (int i = 0; i < items; ++i) {
            // About 30 in 100 items jump to a level from 0 to 10; the others move by -1, 0 or 1
            // from the item before. At level 0 a step down would give -1, which the maximum turns
            // back into 0.
            level = mRandom.chance(30) ? mRandom.below(11) : std::max(0, level + mRandom.below(3) - 1);
            lines.push_back(std::string(static_cast<std::size_t>(level), ' ') + randomText(mRandom, 3));
            lines.push_back(mRandom.chance(40) ? address() : std::string());
        }
        return lines;
    }

    // After the header, the name and a text come two lines per button, its text and T or F. The
    // flags are drawn independently, so several radio buttons of one group may be set.
    Lines group(std::string_view tag, std::string_view stem)
    {
        Lines lines{header(mRandom, tag, true, "HV"), name(stem), randomText(mRandom, 3)};
        const int items = mRandom.below(5);
        for (int i = 0; i < items; ++i) {
            lines.push_back(randomText(mRandom, 2));
            lines.push_back(flag(mRandom));
        }
        return lines;
    }

    // Returns the lines of one object, whose order and number depend on its kind. The values in
    // braces are evaluated from left to right, which keeps the order of the random draws fixed.
    // The kinds with a bare tag have no flags in their first line.
    Lines object(int kind)
    {
        switch (kind) {
        case 1: {
            Lines lines{header(mRandom, "!@#", false), name("Text")};
            const int count = mRandom.below(5);
            for (int i = 0; i < count; ++i)
                lines.push_back(randomText(mRandom, 5));
            return lines;
        }
        case 2:
            return {header(mRandom, "!#$", true), name("Picture"), picturePath(), address(), randomText(mRandom, 3)};
        case 3:
            return {header(mRandom, "$%^", true), name("Anchor"), picturePath(), address(), address(),
                    randomText(mRandom, 3)};
        case 4:
            return {header(mRandom, "^$#", true), name("Jump"), picturePath(), address(), jumpTarget(),
                    randomText(mRandom, 3)};
        case 5: return listObject("*%&", "Bullet");
        case 6: return listObject("*%@", "Enumerated");
        case 7: return {"#*%", name("Paragrpah")};
        case 8: return {"#*(", name("HRuling")};
        case 9:
            return {header(mRandom, ")(%", false), name("SEdit"), randomText(mRandom, 3), number(mRandom), number(mRandom)};
        case 10:
            return {header(mRandom, "()%", false), name("MEdit"), randomText(mRandom, 3), number(mRandom), number(mRandom)};
        case 11: {
            Lines lines{header(mRandom, "$(!", false), name("ListBox"), randomText(mRandom, 3), number(mRandom)};
            const int items = mRandom.below(6);
            for (int i = 0; i < items; ++i)
                lines.push_back(randomText(mRandom, 2));
            return lines;
        }
        case 12: return group("$)!", "CheckBox");
        case 13: return group("%!~", "RadioBtn");
        case 14: return {"`~)", name("SubmitBtn"), randomText(mRandom, 2), mRandom.chance(50) ? address() : ""};
        case 15: return {"`~(", name("ResetBtn"), randomText(mRandom, 2)};
        case 16: return {header(mRandom, "LAB", false), name("Label"), randomText(mRandom, 3)};
        // Kind 17, the highest that make() draws, ends up here.
        default: return listObject("LST", "List");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: webloom_page_generator SEED COUNT FOLDER\n", stderr);
        return 2;
    }
    // Text that is no number reads as 0, which is a usable seed; a count that is no number becomes
    // 0 as well and writes no pages.
    const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    Random random(seed);
    // Descriptions come from a generator of their own, so that the objects
    // of each seed's pages stay as they were before pages had them.
    Random descriptions(seed + 1);
    const int count = std::atoi(argv[2]);
    const std::string folder = argv[3];
    PageMaker maker(random);
    for (int i = 0; i < count; ++i) {
        webloom::PageRecord page = maker.make();
        if (descriptions.chance(40))
            page.setProperty(webloom::PageProperty::Description, randomText(descriptions, 5));
        const std::string path = folder + "/page" + std::to_string(i) + ".wbl";
        // Stops at the first page that cannot be written; the pages before it stay in the folder.
        if (const webloom::WriteResult written = webloom::writePageFile(path, page); !written) {
            std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), written.error().c_str());
            return 1;
        }
    }
    return 0;
}
