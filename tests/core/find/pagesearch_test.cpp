// Finding in the shown text of a page's objects and replacing chosen hits:
// what is searched and what is not, runs of markup kept, markup outside the
// runs' set left whole, lines that are not UTF-8, and the refusals.
#include "core/find/pagesearch.h"

#include "core/model/textruns.h"
#include "core/model/textrules.h"

#include <gtest/gtest.h>

using namespace webloom;

namespace {

// For patterns that are meant to compile. EXPECT is used because ASSERT cannot stand in a function
// that returns a value.
TextMatcher matcherFor(const std::string& pattern, SearchOptions options = {})
{
    CompiledMatcher compiled = TextMatcher::compile(pattern, options);
    EXPECT_TRUE(compiled) << compiled.error;
    return *compiled.matcher;
}

// Every shown line of each kind holds "cat"; names, addresses, actions and
// sizes do too, and are no text.
PageRecord catPage()
{
    PageRecord page;
    page.append({"!@#NFFF", "cat", "a cat", "no dog", "cat and cat"});                 // 0 Text
    page.append({"!#$NFTFB", "cat", "cat.gif", "cat.gif", "my cat"});                  // 1 Picture
    page.append({"$%^NFFFT", "cat", "cat.gif", "cat.gif", "cat.htm", "the cat page"}); // 2 Anchor
    page.append({"*%&NFFF", "cat", "cat one", "cat.htm", "two", "cat.htm"});           // 3 Bullet list
    page.append({")(%NFFF", "cat", "Your cat", "15", "15"});                           // 4 Single-line edit
    page.append({"$)!NFFFV", "cat", "Pets", "cat", "T", "dog", "F"});                  // 5 Check box
    page.append({"`~)", "", "Send cat", "cat.cgi"});                                    // 6 Submit
    page.append({"LAB1FFF", "cat", "cat"});                                             // 7 Label
    return page;
}

// Reduces hits to object and line, in the order found. Two hits in one line give the same pair
// twice.
std::vector<std::pair<int, std::size_t>> placesOf(const PageSearch& search)
{
    std::vector<std::pair<int, std::size_t>> places;
    for (const PageHit& hit : search.hits)
        places.emplace_back(hit.object, hit.line);
    return places;
}

TEST(PageSearch, SearchesShownTextOnly)
{
    // The options ask for the same case and whole words. "cat.htm" would match as a whole word
    // too, so its absence below shows that addresses are skipped and not merely unmatched.
    const PageSearch search = findInPage(catPage(), matcherFor("cat", {true, true, false}));
    ASSERT_TRUE(search);
    const std::vector<std::pair<int, std::size_t>> expected{
        {0, 2}, {0, 4}, {0, 4}, {1, 4}, {2, 5}, {3, 2}, {4, 2}, {5, 3}, {6, 2}, {7, 2},
    };
    EXPECT_EQ(placesOf(search), expected);
}

// One line of a Text object, what is searched in it and what is put in place of every hit. The
// row's name becomes part of the test's name.
struct LineCase {
    const char* name;
    std::string line;
    std::string from;
    std::string to;
    SearchOptions options;
    // Checked before anything is replaced, so a wrong search is not mistaken for a wrong
    // replacement.
    std::size_t hits;
    std::string expected; // the line after replacing every hit
};

std::vector<LineCase> lineCases()
{
    // The three flags are, in order, same case, whole words and regular expression.
    const SearchOptions plain{};
    const SearchOptions regex{false, false, true};
    const SearchOptions cased{true, false, false};
    // Hits are found in the text as shown, then written back into the markup. In "he<b>llo</b>
    // there" the hit begins in the plain run, so "hi" is plain and the emptied bold run goes.
    // Typed "<" and "&" are escaped so that they show as typed. The byte E9 alone is not UTF-8, so
    // that line is read as Windows-1252 and written back wholly as UTF-8, even where the hit lies
    // elsewhere. In "&amp; amp" the reference shows as "&", leaving one hit.
    return {
        {"plain_line_keeps_its_other_bytes", "a > cat\tcat", "cat", "dog", plain, 2, "a > dog\tdog"},
        {"case_kept_elsewhere", "Cat CAT cat", "cat", "dog", {true, false, false}, 1, "Cat CAT dog"},
        {"run_replaced_inside_its_style", "say <b>hello</b> world", "hello", "bye", plain, 1,
         "say <b>bye</b> world"},
        {"hit_across_runs_takes_the_first_style", "he<b>llo</b> there", "hello", "hi", plain, 1, "hi there"},
        {"link_caption_replaced_address_kept", "<a href=\"cat.htm\">cat</a>", "cat", "dog", plain, 1,
         "<a href=\"cat.htm\">dog</a>"},
        {"reference_searched_as_its_character", "Tom &amp; Jerry", "&", "and", plain, 1, "Tom and Jerry"},
        {"typed_markup_stays_text", "a cat", "cat", "<b>dog</b>", plain, 1, "a &lt;b&gt;dog&lt;/b&gt;"},
        {"typed_markup_stays_text_in_runs", "a <i>cat</i>", "cat", "x&y", plain, 1, "a <i>x&amp;y</i>"},
        {"foreign_markup_left_whole", "<span class=\"cat\">cat &cat; cat</span>", "cat", "dog", plain, 2,
         "<span class=\"cat\">dog &cat; dog</span>"},
        {"foreign_markup_typed_text_escaped", "<font>cat</font>", "cat", "<&>", plain, 1,
         "<font>&lt;&amp;></font>"},
        {"windows_1252_line_written_as_utf8", "caf\xE9 au lait", "lait", "th\xC3\xA9", plain, 1,
         "caf\xC3\xA9 au th\xC3\xA9"},
        {"windows_1252_line_searched_as_its_letters", "caf\xE9", "CAF\xC3\x89", "tea", plain, 1, "tea"},
        {"regex_groups", "Smith, John", "(\\w+), (\\w+)", "$2 $1", regex, 1, "John Smith"},
        {"exact_across_runs", "he<b>llo</b> there", "hello", "hi", cased, 1, "hi there"},
        {"exact_across_a_link", "he<a href=\"x>y\">llo</a>", "hello", "hi", cased, 1, "hi"},
        {"exact_through_a_numeric_reference", "&#104;ello", "hello", "hi", cased, 1, "hi"},
        {"exact_not_inside_a_reference", "&amp; amp", "amp", "x", cased, 1, "&amp; x"},
    };
}

class ReplaceLines : public testing::TestWithParam<LineCase> {};

TEST_P(ReplaceLines, ReplacesEveryHitAndKeepsTheRest)
{
    const LineCase& c = GetParam();
    PageRecord page;
    // The extra line before the tested one shows that a replacement leaves the neighbouring lines
    // of its object alone.
    page.append({"!@#NFFF", "Text1", "untouched", c.line});
    const TextMatcher matcher = matcherFor(c.from, c.options);
    const PageSearch search = findInPage(page, matcher);
    ASSERT_TRUE(search) << search.error;
    ASSERT_EQ(search.hits.size(), c.hits);
    const PageReplacement replaced = replaceHits(page, search.hits, matcher, c.to);
    ASSERT_TRUE(replaced) << replaced.error;
    // This counts hits, while objects holds one entry for each changed object: two hits in one
    // line give 2 here and still one object.
    EXPECT_EQ(replaced.replaced, static_cast<int>(c.hits));
    ASSERT_EQ(replaced.objects.size(), 1u);
    EXPECT_EQ(replaced.objects[0].lines, (Lines{"!@#NFFF", "Text1", "untouched", c.expected}));
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within the table.
INSTANTIATE_TEST_SUITE_P(Table, ReplaceLines, testing::ValuesIn(lineCases()),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(PageReplace, ReplacesOnlyTheChosenHits)
{
    const PageRecord page = catPage();
    const TextMatcher matcher = matcherFor("cat", {true, true, false});
    PageSearch search = findInPage(page, matcher);
    ASSERT_EQ(search.hits.size(), 10u);
    // Hit 2 is the second "cat" of "cat and cat", and hit 5 is "cat one" in the bullet list. The
    // first "cat" of that same line must stay, so a replacement goes by the position of the hit
    // and not by its text.
    const std::vector<PageHit> chosen{search.hits[2], search.hits[5]};
    const PageReplacement replaced = replaceHits(page, chosen, matcher, "dog");
    ASSERT_TRUE(replaced) << replaced.error;
    // Only objects with a chosen hit are returned, so the bullet list, object 3 of the page, is
    // the second entry here.
    ASSERT_EQ(replaced.objects.size(), 2u);
    EXPECT_EQ(replaced.objects[0].lines, (Lines{"!@#NFFF", "cat", "a cat", "no dog", "cat and dog"}));
    EXPECT_EQ(replaced.objects[1].lines, (Lines{"*%&NFFF", "cat", "dog one", "cat.htm", "two", "cat.htm"}));
}

TEST(PageReplace, RefusesALineLongerThanAPageFileKeeps)
{
    PageRecord page;
    // The line is exactly full: 252 letters and "cat" make 255. "dog" keeps that length and "dogs"
    // makes 256. "<&" would fit as typed, at 254, but is stored as "&lt;&amp;", nine characters,
    // which makes 261.
    page.append({"!@#NFFF", "Text1", std::string(MaxLineLength - 3, 'x') + "cat"});
    const TextMatcher matcher = matcherFor("cat");
    const PageSearch search = findInPage(page, matcher);
    ASSERT_EQ(search.hits.size(), 1u);
    EXPECT_TRUE(replaceHits(page, search.hits, matcher, "dog"));
    const PageReplacement replaced = replaceHits(page, search.hits, matcher, "dogs");
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(replaced.objects.empty());
    EXPECT_EQ(replaced.error, "The replacement makes line 3 of the object Text1 longer than the 255 characters a page "
                              "file keeps. Nothing was replaced.");
    // Markup written for typed text counts too.
    EXPECT_FALSE(replaceHits(page, search.hits, matcher, "<&"));
}

TEST(PageReplace, RefusesHitsOfAPageThatChangedAndLineBreaks)
{
    PageRecord page;
    page.append({"!@#NFFF", "Text1", "a cat"});
    const TextMatcher matcher = matcherFor("cat");
    const PageSearch search = findInPage(page, matcher);
    PageRecord changed;
    changed.append({"!@#NFFF", "Text1", "a cow"});
    // The hit still points at an existing line, but "cow" now stands where "cat" was found.
    // Replacing by position alone would overwrite text that never matched.
    const PageReplacement stale = replaceHits(changed, search.hits, matcher, "dog");
    EXPECT_FALSE(stale);
    EXPECT_NE(stale.error.find("search again"), std::string::npos);
    // Here the object the hit names does not exist at all.
    EXPECT_FALSE(replaceHits(PageRecord{}, search.hits, matcher, "dog"));
    // A typed line break would split one line of the object into two and shift the meaning of
    // those after it. The control character 1A is refused with the same message.
    for (const char* broken : {"a\nb", "a\rb", "a\x1a"}) {
        const PageReplacement replaced = replaceHits(page, search.hits, matcher, broken);
        EXPECT_FALSE(replaced) << broken;
        EXPECT_NE(replaced.error.find("line break"), std::string::npos);
    }
}

// A true answer promises that a search finds nothing, so a caller can skip it; false promises
// nothing. "ze<b>bra</b>" shows zebra although its bytes never hold the word in one piece, and a
// numeric reference can hide a letter the same way. "zebr" followed by the byte E1 also gets
// false, though it shows no zebra.
TEST(PageSearch, TellsQuicklyOnlyWhatCannotShowAHit)
{
    const TextMatcher zebra = matcherFor("zebra", {true, false, false});
    const struct {
        const char* typed;
        bool cannot;
    } cases[] = {
        {"a lazy dog", true},
        {"lazy <b>dog</b> &amp; cat", true},
        {"ze<b>bra</b>", false},
        {"ze<a href=\"a>b\">bra</a>", false},
        {"&#122;ebra", false},
        {"z&#101;bra", false},
        {"zebr\xE1", false},
        {"zebra", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cannotShow(c.typed, zebra), c.cannot) << c.typed;
        // Whatever it tells holds for the search itself.
        PageRecord page;
        page.append({"!@#NFFF", "Text1", c.typed});
        // Only true is checked against the search, since false is allowed with or without a hit.
        if (c.cannot) {
            EXPECT_TRUE(findInPage(page, zebra).hits.empty()) << c.typed;
        }
    }
    // Only a matcher of exact text is told quickly.
    EXPECT_FALSE(cannotShow("a lazy dog", matcherFor("zebra")));
    EXPECT_FALSE(cannotShow("a lazy dog", matcherFor("zeb.a", {true, false, true})));
    // An "&" in the pattern may be written as a reference in the line, so the bytes alone cannot
    // rule it out.
    EXPECT_FALSE(cannotShow("a lazy dog", matcherFor("a&b", {true, false, false})));
}

TEST(PageSearch, PassesOnTheMatchersRefusal)
{
    PageRecord page;
    // A long run of one letter with a different one after it makes this pattern backtrack until
    // the matcher gives up. The search must then report the failure, since an empty result without
    // an error would read as "not found".
    page.append({"!@#NFFF", "Text1", std::string(200, 'a') + "b"});
    const PageSearch search = findInPage(page, matcherFor("(a|aa)+$", {false, false, true}));
    EXPECT_FALSE(search);
    EXPECT_TRUE(search.hits.empty());
}

} // namespace
