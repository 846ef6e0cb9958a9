/*
 * Checks how a line of HTML text is read into runs of text with style bits and an optional link,
 * and how runs are written back. The reader understands a small set of tags and character
 * references; other markup stays in the text as typed and sets foreignMarkup, and a link to a
 * script also sets scriptLink. The writer escapes what would be taken for markup, so its output
 * reads back without foreign markup. The last tests check that round trip.
 */
#include "core/model/textruns.h"

#include <gtest/gtest.h>

using namespace webloom;

namespace {

// No link is nullopt, not an empty string: an empty address is still a link.
TextRun plain(std::string text) { return TextRun{std::move(text), 0, std::nullopt}; }
TextRun styled(std::string text, std::uint8_t style) { return TextRun{std::move(text), style, std::nullopt}; }
TextRun linked(std::string text, std::string href, std::uint8_t style = 0)
{
    return TextRun{std::move(text), style, std::move(href)};
}

// Turns runs into text that a failed comparison can print. The link part appears whenever there is
// a link, so one with an empty address still shows its bar.
std::string describe(const TextRuns& runs)
{
    std::string out;
    for (const TextRun& run : runs)
        out += "[" + run.text + "|" + std::to_string(run.style) + (run.link ? "|" + *run.link : "") + "]";
    return out;
}

struct ReadCase {
    const char* line;
    TextRuns runs;
    bool foreign;
};

} // namespace

TEST(TextRuns, ReadsTheSetAndLeavesEverythingElseAsText)
{
    // A closing tag counts only while its style is on, and an opening tag for a style already on
    // is text. In <b><b>x</b></b> the second <b> is text, the first </b> ends the bold, and the
    // last one is left over as text. A bare < or & that starts no tag or reference, as in "1 <2",
    // is text too, but is not noted as foreign.
    const ReadCase cases[] = {
        {"", {}, false},
        {"plain words", {plain("plain words")}, false},
        {"a < b & c", {plain("a < b & c")}, false},
        {"a &lt; b &amp; c", {plain("a < b & c")}, false},
        {"&quot;&gt;&#65;&#x42;&#X43;", {plain("\">ABC")}, false},
        {"a <b>bold</b> word", {plain("a "), styled("bold", StyleBold), plain(" word")}, false},
        {"<B>x</B><I>y</i>", {styled("x", StyleBold), styled("y", StyleItalic)}, false},
        {"<b><i>both</i></b>", {styled("both", StyleBold | StyleItalic)}, false},
        {"<u>u</u><code>c</code>", {styled("u", StyleUnderline), styled("c", StyleCode)}, false},
        {"see <a href=\"about.htm\">about</a>.", {plain("see "), linked("about", "about.htm"), plain(".")}, false},
        {"<A HREF = 'x.htm?a=1&amp;b=2' >x</a>", {linked("x", "x.htm?a=1&b=2")}, false},
        {"<a href=\"\"><b>top</b></a>", {linked("top", "", StyleBold)}, false},
        {"<b>a</b><b>b</b>", {styled("ab", StyleBold)}, false},
        // Outside the set: literal text, and noted.
        {"<span>x</span>", {plain("<span>x</span>")}, true},
        {"<b class=\"x\">y</b>", {plain("<b class=\"x\">y</b>")}, true},
        {"<a>no address</a>", {plain("<a>no address</a>")}, true},
        {"<a href=x>unquoted</a>", {plain("<a href=x>unquoted</a>")}, true},
        {"<a href=\"a\" title=\"t\">x</a>", {plain("<a href=\"a\" title=\"t\">x</a>")}, true},
        {"<b>left open", {plain(""), styled("left open", StyleBold)}, true},
        {"closed </b> twice", {plain("closed </b> twice")}, true},
        {"<b><i>x</b>y</i>", {styled("x", StyleBold | StyleItalic), styled("y", StyleItalic)}, true},
        {"<b>bb</b></b>", {styled("bb", StyleBold), plain("</b>")}, true},
        {"<b><b>x</b></b>", {styled("<b>x", StyleBold), plain("</b>")}, true},
        {"split <b", {plain("split <b")}, true},
        {"&nbsp;&lt", {plain("&nbsp;&lt")}, true},
        {"&#0;&#128;&#xD800;&#1114112;", {plain("&#0;&#128;&#xD800;&#1114112;")}, true},
        {"&#65", {plain("&#65")}, true},
        {"AT&T, a&b, &#x;, & #", {plain("AT&T, a&b, &#x;, & #")}, false},
        {"<!-- note -->", {plain("<!-- note -->")}, true},
        {"1 <2 >0 </ >", {plain("1 <2 >0 </ >")}, false},
        // A line that is no UTF-8 is Windows-1252.
        {"caf\xE9 <b>\xE9</b>", {plain("caf\xC3\xA9 "), styled("\xC3\xA9", StyleBold)}, false},
    };
    for (const ReadCase& c : cases) {
        const ReadTextRuns read = readTextRuns(c.line);
        // Empty runs in the table are dropped before comparing, as the reader returns none.
        TextRuns expected;
        for (const TextRun& run : c.runs)
            if (!run.text.empty())
                expected.push_back(run);
        EXPECT_EQ(describe(read.runs), describe(expected)) << c.line;
        EXPECT_EQ(read.foreignMarkup, c.foreign) << c.line;
        EXPECT_FALSE(read.scriptLink) << c.line;
    }
    // The length is given because the text would otherwise end at the zero byte, which is read as
    // U+FFFD. The expected literal is split so that the b is not taken as a further hex digit.
    EXPECT_EQ(describe(readTextRuns(std::string_view("a\0b", 3)).runs), describe({plain("a\xEF\xBF\xBD" "b")}));
}

TEST(TextRuns, ScriptLinksStayText)
{
    // The address is judged after its references are decoded, without regard to case, leading
    // blanks or a tab inside the word; otherwise "java&#9;script:" would pass as an ordinary
    // address.
    for (const char* line : {"<a href=\"javascript:alert(1)\">x</a>", "<a href=\" JavaScript:x\">x</a>",
                             "<a href=\"java&#9;script:x\">x</a>", "<a href='vbscript:x'>x</a>"}) {
        const ReadTextRuns read = readTextRuns(line);
        ASSERT_EQ(read.runs.size(), 1u) << line;
        EXPECT_FALSE(read.runs[0].link) << line;
        EXPECT_TRUE(read.scriptLink) << line;
        EXPECT_TRUE(read.foreignMarkup) << line;
    }
    // Without the colon it is a relative file name, and after a # it is part of a fragment.
    EXPECT_FALSE(isScriptAddress("javascript"));
    EXPECT_FALSE(isScriptAddress("about.htm#javascript:"));
    EXPECT_TRUE(isScriptAddress("\x01javascript:void(0)"));
    // The writer never makes a link that would read back as text.
    EXPECT_EQ(writeTextRuns({linked("x", "javascript:alert(1)")}), "x");
}

TEST(TextRuns, WritesNestedMarkupThatReadsBack)
{
    struct Case {
        TextRuns runs;
        const char* line;
    };
    // Tags have to nest. For bold, bold italic, italic, the bold stays open over x and y, but the
    // italic opened inside it must close first and is opened again for z. Quotes are escaped in
    // addresses only. Control characters other than tab become numeric references, but a zero byte
    // becomes U+FFFD, since the reader does not accept &#0;.
    const Case cases[] = {
        {{plain("a < b & c")}, "a &lt; b &amp; c"},
        {{plain("say \"hi\" > 1")}, "say \"hi\" &gt; 1"},
        {{plain("a "), styled("bold", StyleBold), plain(" word")}, "a <b>bold</b> word"},
        {{styled("x", StyleBold), styled("y", StyleBold | StyleItalic), styled("z", StyleItalic)},
         "<b>x<i>y</i></b><i>z</i>"},
        {{linked("a", "p.htm", StyleBold), linked("b", "p.htm"), linked("c", "q.htm\"&")},
         "<a href=\"p.htm\"><b>a</b>b</a><a href=\"q.htm&quot;&amp;\">c</a>"},
        {{styled("", StyleBold), plain("x"), plain("y"), styled("c", StyleCode | StyleUnderline)},
         "xy<u><code>c</code></u>"},
        {{plain("tab\tcr\r\x1A\x7F")}, "tab\tcr&#13;&#26;&#127;"},
        {{plain(std::string("nul\0", 4))}, "nul\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        const std::string line = writeTextRuns(c.runs);
        EXPECT_EQ(line, c.line);
        const ReadTextRuns read = readTextRuns(line);
        // Were something left unescaped, it would show here as foreign markup or below as a
        // different line.
        EXPECT_FALSE(read.foreignMarkup) << line;
        EXPECT_EQ(writeTextRuns(read.runs), line);
    }
}

TEST(TextRuns, RewritingWhatWasReadKeepsTheLine)
{
    for (const char* line : {"a <b>bold</b> and <a href=\"x.htm\"><i>link</i></a>", "<b>open", "</i>stray",
                             "<b><i>x</b>y</i>", "&nbsp;<span>", "<a href=\"javascript:x\">y</a>", "caf\xE9"}) {
        // The first writing may change the line: "</i>stray" becomes "&lt;/i&gt;stray". From then
        // on it has to stay the same, so the second writing is compared with the first and not
        // with the original.
        const std::string once = writeTextRuns(readTextRuns(line).runs);
        EXPECT_EQ(writeTextRuns(readTextRuns(once).runs), once) << line;
        EXPECT_FALSE(readTextRuns(once).foreignMarkup) << line;
    }
    EXPECT_EQ(plainText(readTextRuns("a <b>bold</b> &amp; <a href=\"x\">link</a>").runs), "a bold & link");
}
