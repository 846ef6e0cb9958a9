// The HTML5 form: what each kind writes, and what the page keeps across its
// objects (ids, heading levels, the style sheet).

#include "core/files/pagefilereader.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmltext.h"
#include "core/html/languagetag.h"
#include "picturebytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace webloom {
namespace {

// Gives settings with the HTML5 form switched on and the rest at their defaults. Tests that need a
// language, page name or page folder set it on the returned copy before compiling.
HtmlOutput html5(OutputVersion version = OutputVersion::Server)
{
    HtmlOutput output(version);
    output.html5 = true;
    return output;
}

// Builds a page from raw object lines, appended in the order given. The title "T" matters to the
// expectations: it is the text of a link that has neither a caption nor an address, and of the
// hidden top heading.
PageRecord pageOf(const std::vector<Lines>& objects)
{
    PageRecord page;
    page.setTitle("T");
    for (const Lines& lines : objects)
        page.append(lines);
    return page;
}

// The lines of the page's content (between <main> and </main>), joined by "|".
std::string bodyOf(const std::string& html)
{
    // The 8 skips "<main>" and its line end (6 + 2 characters), so the content begins at its first
    // line. The HTML must come from the HTML5 form, since both searches rely on the <main> element
    // being there.
    const std::size_t start = html.find("<main>\r\n") + 8;
    const std::size_t end = html.find("</main>");
    std::string body = html.substr(start, end - start);
    std::string joined;
    // Each content line must end in "\r\n", because the step past it is a fixed two characters.
    // "<p></p>\r\n<hr>\r\n" gives "<p></p>|<hr>". An empty line between others shows as "||".
    for (std::size_t at = 0; at < body.size();) {
        const std::size_t eol = body.find("\r\n", at);
        // The separator goes in only once something has been collected, so the result has no
        // leading '|'. An empty line before any text therefore leaves no trace in the result.
        if (!joined.empty())
            joined += '|';
        joined += body.substr(at, eol - at);
        at = eol + 2;
    }
    return joined;
}

// Goes the whole way from object lines to joined content: pageOf builds the record, compilePage
// writes the full page, and bodyOf cuts away the head and the hidden heading. Checks on the style
// sheet or the header must use compilePage's result instead.
std::string body(const std::vector<Lines>& objects, OutputVersion version = OutputVersion::Server)
{
    return bodyOf(compilePage(pageOf(objects), html5(version)));
}

struct KindCase {
    // Doubles as the GoogleTest name of the row, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // One entry per object. Its first line is the kind's three-character tag with its options, its
    // second the object's name, and the rest the kind's own values. Where text styles apply, the
    // tag is followed by a heading level 1 to 6 or N for none, then T or F for bold and for
    // italic: "!@#1FTF" is a level 1 heading in italics. Pictures and links end in T, M or B for
    // the alignment, groups in V or H for items below or beside each other.
    std::vector<Lines> objects;
    // The expected content as bodyOf joins it, so a '|' stands for a line break in the HTML.
    const char* body;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter. Without it a failure would show the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Makes every row of KindCases a test of its own, so a failing row is reported by name and the
// others still run.
class Html5KindTest : public testing::TestWithParam<KindCase> {};

// The comparison is exact, so attribute order, blanks and line breaks are all pinned. Several rows
// pin what stands in for a missing caption: a link shows its address, a jump its label's name
// without the '#', and a link with neither shows the page title. A picture that is alone in its
// link carries that name as its alt text, while a caption beside it leaves the alt empty, so the
// name is not read twice.
TEST_P(Html5KindTest, WritesValidMarkup)
{
    EXPECT_EQ(body(GetParam().objects), GetParam().body);
}

// List values come in pairs, text then address, and leading blanks in the text set the level. In
// ListLevelJumpOpensAHoldingItem "a" is on level 1 and "  b" on level 3, so level 2 is opened with
// an <li class="plain"> that just holds the inner list; " c" then closes the inner list and
// continues level 2. Group values are pairs as well, text then T or F for checked. An item with
// empty text takes the group's prompt as its aria-label, unless the prompt is blank too.
const KindCase KindCases[] = {
    {"TextIsAParagraphEscapedAndStyled", {{"!@#NTFF", "Text0", "a < b & \"c\"", "<b>x</b>"}},
     "<p class=\"text\"><b>a &lt; b &amp; &quot;c&quot;|<b>x</b></b></p>"},
    {"TextKeepsALastEmptyLine", {{"!@#NFFF", "Text0", "one", ""}, {"!@#NFFF", "Text1", ""}, {"!@#NFFF", "Text2"}},
     "<p class=\"text\">one||</p>|<p class=\"text\">|</p>|<p class=\"text\"></p>"},
    {"TextRunsAreElementsAndTheRestShowsAsTyped",
     {{"!@#NFFF", "Text0", "a &lt; b &amp; c, <b>bold</b> and <a href=\"a b.htm\"><i>a</i> link</a>",
       "<span>x</span> <b>open", "<a href=\"javascript:alert(1)\">run</a> <a href='#Top'>up</a>"}},
     "<p class=\"text\">a &lt; b &amp; c, <b>bold</b> and <a href=\"a%20b.htm\"><i>a</i> link</a>|"
     "&lt;span&gt;x&lt;/span&gt; <b>open</b>|"
     "&lt;a href=&quot;javascript:alert(1)&quot;&gt;run&lt;/a&gt; <a href=\"#Top\">up</a></p>"},
    {"LinkRunOfBlanksShowsWhereItLeads", {{"!@#NFFF", "Text0", "see <a href=\"x.htm\"><b> </b></a>"}},
     "<p class=\"text\">see <a href=\"x.htm\"><b> </b>x.htm</a></p>"},
    {"CaptionsAndItemsHoldRuns",
     {{"!#$NFFFB", "Picture0", "/a.gif", "a.gif", "Our <b>logo</b>"},
      {"$%^NFFFT", "Anchor0", "", "", "x.htm", "<b>Go</b> <a href=\"y.htm\">here</a>"},
      {"$%^NFFFT", "Anchor1", "", "", "x&lt;.htm", "<b></b>"},
      {"LSTNFFF", "List0", "<u>one</u> <a href=\"z.htm\">z</a>", "", "<code>two</code> <a href=\"z.htm\">z</a>",
       "x.htm"}},
     "<img src=\"a.gif\" alt=\"\" class=\"align-bottom\"> Our <b>logo</b><br>|"
     "<a href=\"x.htm\"><b>Go</b> here</a>|<a href=\"x&amp;lt;.htm\">x&amp;lt;.htm</a>|"
     "<ul class=\"plain\">|<li><u>one</u> <a href=\"z.htm\">z</a></li>|"
     "<li><a href=\"x.htm\"><code>two</code> z</a></li>|</ul>"},
    {"TextAsHeadingKeepsItsLines", {{"!@#1FTF", "Text0", "one", "two"}},
     "<h1 class=\"text\"><i>one|two</i></h1>"},
    {"BlankHeadingIsNoHeading", {{"!@#2FFF", "Text0", "  "}}, "<div class=\"text size-h2\">  </div>"},
    {"PictureWithCaptionBesideItNamedByIt", {{"!#$NTFFB", "Picture0", "/a.gif", "a.gif", "Our <logo>"}},
     "<b><img src=\"a.gif\" alt=\"\" class=\"align-bottom\"> Our &lt;logo&gt;</b><br>"},
    {"HeadingPictureWithCaptionEndsWithItsBlock", {{"!#$2FFFM", "Picture0", "/a.gif", "a.gif", "Logo"}},
     "<h1 class=\"size-h2\"><img src=\"a.gif\" alt=\"\" class=\"align-middle\"> Logo</h1>"},
    {"PictureWithoutCaptionIsDecorative", {{"!#$NTFFT", "Picture0", "/a.gif", "a b.gif", ""}},
     "<img src=\"a%20b.gif\" alt=\"\" class=\"align-top\"><br>"},
    {"PictureWithoutAddressWritesNoImage", {{"!#$NFFFT", "Picture0", "/a.gif", "", "cap"}}, "cap<br>"},
    {"AnchorStyleInsideTheLink", {{"$%^3TFFT", "Anchor0", "", "", "a b\"c.htm?x=1&y=2", "Go"}},
     "<h1 class=\"size-h3\"><a href=\"a%20b%22c.htm?x=1&amp;y=2\"><b>Go</b></a></h1>"},
    {"LinksWithoutCaptionShowWhereTheyLead",
     {{"$%^NTFFT", "Anchor0", "", "", "about.htm", ""},
      {"^$#2FFFT", "Jump0", "", "", "Bottom", "  "},
      {"$%^NFFFT", "Anchor1", "/a.gif", "a.gif", "news.htm", ""},
      {"LSTNFFF", "List0", "", "x.htm", "", ""}},
     "<a href=\"about.htm\"><b>about.htm</b></a>|<h1 class=\"size-h2\"><a href=\"#Bottom\">Bottom</a></h1>|"
     "<a href=\"news.htm\"><img src=\"a.gif\" alt=\"news.htm\" class=\"align-top\"></a>|"
     "<ul class=\"plain\">|<li><a href=\"x.htm\">x.htm</a></li>|<li></li>|</ul>"},
    {"LinkedPictureNamedByTheCaptionBesideIt", {{"$%^NFFFM", "Anchor0", "/a.gif", "a.gif", "news.htm", "News"}},
     "<a href=\"news.htm\"><img src=\"a.gif\" alt=\"\" class=\"align-middle\">News</a>"},
    {"LinksLeadingNowhereTypedAreNamedByThePage",
     {{"$%^NFFFT", "Anchor0", "", "", "", ""},
      {"^$#NFFFT", "Jump0", "/a.gif", "a.gif", " ", " "},
      {"LSTNFFF", "List0", "", " "}},
     "<a href=\"\">T</a>|<a href=\"#\"><img src=\"a.gif\" alt=\"T\" class=\"align-top\"> </a>|"
     "<ul class=\"plain\">|<li><a href=\"\">T</a></li>|</ul>"},
    {"NoBreakSpacesAreBlankAsInABrowsersNames",
     {{"!@#2FFF", "Text0", "\xA0 "}, {"LSTNFFF", "List0", "\xA0", "x.htm"}},
     "<div class=\"text size-h2\">\xC2\xA0 </div>|<ul class=\"plain\">|<li><a href=\"x.htm\">x.htm</a></li>|</ul>"},
    {"ButtonsWithoutCaptionShowTheBrowsersOwn", {{"`~)", "SubmitBtn0", " ", "/cgi"}, {"`~(", "ResetBtn0", ""}},
     "<form action=\"/cgi\" method=\"post\">|<input type=\"submit\">|<input type=\"reset\">|</form>"},
    {"FieldsLabelledAndBadNumbersLeftOut",
     {{")(%NFFF", "SEdit0", "Name:", "0", "x"}, {"()%NFFF", "MEdit0", "", "4", "-1"}},
     "<label for=\"SEdit0\">Name:</label><input type=\"text\" id=\"SEdit0\" name=\"SEdit0\">|"
     "<textarea id=\"MEdit0\" name=\"MEdit0\" rows=\"4\"></textarea>"},
    {"EmptyOptionStaysSelectable", {{"$(!NFFF", "ListBox0", "Pick", "2", "a&b", ""}},
     "<label for=\"ListBox0\">Pick</label><br>|<select id=\"ListBox0\" name=\"ListBox0\" size=\"2\">|"
     "<option>a&amp;b</option>|<option value=\"\">&#160;</option>|</select>"},
    {"GroupItemsWrappedInLabels", {{"$)!NFFFV", "CheckBox0", "Pick", "a", "T", "b", "F"}},
     "<fieldset class=\"group\">|<legend>Pick</legend><br>|"
     "<label><input type=\"checkbox\" name=\"CheckBox0\" value=\"a\" checked>a</label><br>|"
     "<label><input type=\"checkbox\" name=\"CheckBox0\" value=\"b\">b</label><br>|</fieldset>"},
    {"GroupInItsHeadingSizeWithThePromptAsLegend",
     {{"%!~2TFFH", "Radio0", "Size", "", "T", "big", "F"}, {"%!~NFFFH", "Radio1", "", "", "F"}},
     "<fieldset class=\"group size-h2\">|<legend><h1><b>Size</b></h1></legend>|"
     "<b><label><input type=\"radio\" name=\"Radio0\" value=\"\" checked "
     "aria-label=\"Size\"></label>|<label><input type=\"radio\" name=\"Radio0\" value=\"big\">big</label>|"
     "</b></fieldset>|<fieldset class=\"group\">||"
     "<label><input type=\"radio\" name=\"Radio1\" value=\"\"></label>|</fieldset>"},
    {"BlankPromptNamesNoItem", {{"$)!3FFFV", "CheckBox0", " \xA0", "\xA0", "F"}},
     "<fieldset class=\"group size-h3\">|<legend> \xC2\xA0</legend><br>|"
     "<label><input type=\"checkbox\" name=\"CheckBox0\" value=\"\xC2\xA0\">\xC2\xA0</label><br>|</fieldset>"},
    {"ButtonsAndBlocks", {{"#*%", "Paragrpah0"}, {"#*(", "HRuling0"}, {"`~(", "ResetBtn0", "Clear \"all\""}},
     "<p></p>|<hr>|<input type=\"reset\" value=\"Clear &quot;all&quot;\">"},
    {"PlainListIsAnUnmarkedList", {{"LST2FTFF", "List0", "one", "", "two", "x.htm"}},
     "<ul class=\"plain size-h2\">|<li><i>one</i></li>|<li><a href=\"x.htm\"><i>two</i></a></li>|</ul>"},
    {"ListLevelJumpOpensAHoldingItem", {{"*%&NFFF", "Bullet0", "a", "", "  b", "", " c", ""}},
     "<ul>|<li>a|<ul>|<li class=\"plain\">|<ul>|<li>b</li>|</ul></li>|<li>c</li>|</ul></li>|</ul>"},
    {"ListStartingDeep", {{"*%@NFFF", "Enumerated0", " a", ""}},
     "<ol>|<li class=\"plain\">|<ol>|<li>a</li>|</ol></li>|</ol>"},
    {"EmptyList", {{"*%&NFFF", "Bullet0"}}, "<ul>|</ul>"},
};

// The rows' own names replace GoogleTest's running numbers, so inserting a row does not rename the
// tests after it.
INSTANTIATE_TEST_SUITE_P(Kinds, Html5KindTest, testing::ValuesIn(KindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares everything before <body>, so an extra or reordered head element fails too. The page
// holds no objects, which is why no style sheet appears in the expected text.
TEST(Html5Page, HeadHasDoctypeLanguageCharsetViewportAndTitle)
{
    PageRecord page;
    page.setTitle("A & B");
    HtmlOutput output = html5();
    output.language = "de-CH";
    const std::string html = compilePage(page, output);
    EXPECT_EQ(html.substr(0, html.find("<body>")),
              "<!DOCTYPE html>\r\n<html lang=\"de-CH\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
              "<title>A &amp; B</title>\r\n</head>\r\n");
}

TEST(Html5Page, TheDescriptionIsTheHeadsMetaAndTheLegacyFormIgnoresIt)
{
    PageRecord page;
    page.setTitle("Fish");
    // The three baselines must be compiled before the description is set, because the checks below
    // compare the same record with its earlier output.
    const std::string without = compilePage(page, html5());
    const std::string local = compilePage(page, OutputVersion::Local);
    const std::string server = compilePage(page, OutputVersion::Server);
    page.setProperty(PageProperty::Description, "Fish & \"chips\" <fresh> caf\xE9");
    // The title, the description and the end of the head are searched for as one string, which
    // pins their order. The description is escaped like a title, and the byte E9 comes out as the
    // UTF-8 pair C3 A9.
    EXPECT_NE(compilePage(page, html5()).find("<title>Fish</title>\r\n<meta name=\"description\" content=\"Fish &amp; "
                                             "&quot;chips&quot; &lt;fresh&gt; caf\xC3\xA9\">\r\n</head>"),
              std::string::npos);
    EXPECT_EQ(compilePage(page, OutputVersion::Local), local) << "the legacy HTML stays as it was";
    EXPECT_EQ(compilePage(page, OutputVersion::Server), server) << "the legacy HTML stays as it was";
    page.setProperty(PageProperty::Description, "  ");
    EXPECT_EQ(compilePage(page, html5()), without) << "a blank description says nothing";
}

// A Webloom that knows no page properties reads their block as an object
// of no kind it knows, which writes nothing in any output.
TEST(Html5Page, ThePropertiesBlockIsAnObjectOfNoKindToAnOlderReader)
{
    // If the block's header matched the tag of a known kind, the block would be written as an
    // object of that kind; the comparisons below would then differ by its text.
    EXPECT_EQ(KindOfTag(PagePropertiesHeader), Kind::None);
    const PageRecord page = pageOf({{"!@#NFFF", "Text0", "a"}});
    // The block goes in as an ordinary object: its header as the tag line, then a line with the
    // property. It stands last, after the same text object the plain page has.
    const PageRecord older = pageOf({{"!@#NFFF", "Text0", "a"}, {std::string(PagePropertiesHeader), "Description:d"}});
    for (const OutputVersion version : {OutputVersion::Local, OutputVersion::Server}) {
        EXPECT_EQ(compilePage(older, version), compilePage(page, version));
        EXPECT_EQ(compilePage(older, html5(version)), compilePage(page, html5(version)));
    }
}

TEST(Html5Page, TheContentIsTheOneMainLandmark)
{
    const std::string html =
        compilePage(pageOf({{"!@#1FFF", "Text0", "Top"}, {"`~)", "SubmitBtn0", "Send", "/cgi"}}), html5());
    // The form lies inside <main>, not around it, and a submit button later in the page opens it
    // before the heading. <main> directly after <body> also shows that a page with a real heading
    // gets no hidden one.
    EXPECT_NE(html.find("<body>\r\n<main>\r\n<form action=\"/cgi\" method=\"post\">\r\n<h1 class=\"text\">Top</h1>\r\n"
                        "<input type=\"submit\" value=\"Send\">\r\n</form>\r\n</main>\r\n</body>\r\n</html>\r\n"),
              std::string::npos)
        << html;
}

// Screen readers start from the top heading; the page's name gives one
// that is never shown, outside the content so it moves nothing.
TEST(Html5Page, APageWithoutHeadingsHasItsNameAsAHiddenTopHeading)
{
    // The heading is clipped to one pixel instead of using display:none, which would hide it from
    // screen readers as well.
    const std::string hidden = "<header><h1 style=\"position:absolute;width:1px;height:1px;overflow:hidden;"
                               "clip-path:inset(50%);white-space:nowrap\">";
    // With neither a title nor a page name the heading falls back to "Untitled page", the same
    // text the <title> gets.
    PageRecord untitled;
    EXPECT_NE(compilePage(untitled, html5()).find("<body>\r\n" + hidden + "Untitled page</h1></header>\r\n"
                                                 "<main>\r\n</main>\r\n</body>"),
              std::string::npos);
    // Text0 has heading level 2 but holds just blanks, so it is not written as a heading and the
    // page still needs the hidden one.
    const PageRecord page = pageOf({{"!@#2FFF", "Text0", "  "}, {"!@#NFFF", "Text1", "a"}});
    EXPECT_NE(compilePage(page, html5()).find("<body>\r\n" + hidden + "T</h1></header>\r\n<main>"),
              std::string::npos);
    // A heading of any size will do: the level 3 text is enough to leave the header out, even
    // though it is not the first object.
    const PageRecord headed = pageOf({{"!@#NFFF", "Text0", "a"}, {"!@#3FFF", "Text1", "b"}});
    EXPECT_EQ(compilePage(headed, html5()).find("<header>"), std::string::npos);
}

// Follows the fallbacks in order: a title of blanks counts as no title, then the page name is
// used, and without one the fixed "Untitled page".
TEST(Html5Page, BlankTitleIsThePageFilesName)
{
    PageRecord page;
    page.setTitle("   ");
    HtmlOutput output = html5();
    output.pageName = "index.wbl";
    EXPECT_NE(compilePage(page, output).find("<title>index.wbl</title>"), std::string::npos);
    EXPECT_NE(compilePage(page, html5()).find("<title>Untitled page</title>"), std::string::npos);
}

TEST(Html5Page, BackgroundAndAlignmentInTheStyleSheet)
{
    PageRecord page = pageOf({{"!#$NFFFM", "Picture0", "C:\\WEB\\A B.GIF", "a.gif", ""}});
    page.setBackground("C:\\WEB\\BG.GIF", "b\"g.gif");
    const std::string local = compilePage(page, html5(OutputVersion::Local));
    EXPECT_NE(local.find("<style>body{background-image:url(\"file:///C:/WEB/BG.GIF\")}"
                         "img.align-middle{vertical-align:middle}</style>"),
              std::string::npos)
        << local;
    EXPECT_NE(local.find("<img src=\"file:///C:/WEB/A%20B.GIF\""), std::string::npos) << local;
    // Server output takes the second address. The quote in it has to be encoded as %22, or it
    // would end the quoted url() early.
    EXPECT_NE(compilePage(page, html5()).find("url(\"b%22g.gif\")"), std::string::npos);
    // An empty page without a background has nothing to style, so the element is left out
    // altogether rather than written empty.
    EXPECT_EQ(compilePage(PageRecord(), html5()).find("<style>"), std::string::npos);
}

TEST(Html5Page, NarrowScreensGetTheRulesOfWhatThePageHolds)
{
    // The desktop sheet stays as it is; a phone's rules come in a sheet of
    // their own, each only where the page holds what it fits to the screen.
    struct Case {
        const char* name;
        std::vector<Lines> objects;
        // The full text between the style tags, with its rules in the order they are written.
        const char* sheet; // nullptr: no sheet for narrow screens
    };
    // The rules build on each other: content of any kind brings the word wrap, and pictures, form
    // fields and lists each add their own rule after it. The third case has a local address but no
    // server one, and the output is Server, so no image is written and the img rule stays out.
    const Case cases[] = {
        {"Nothing", {}, nullptr},
        {"Text", {{"!@#NFFF", "Text0", "a"}}, "body{overflow-wrap:break-word}"},
        {"PictureWithoutAddressHereIsNoPicture", {{"!#$NFFFT", "Picture0", "/a.gif", "", "cap"}},
         "body{overflow-wrap:break-word}"},
        {"Picture", {{"!#$NFFFT", "Picture0", "/a.gif", "a.gif", ""}},
         "body{overflow-wrap:break-word}img{max-width:100%;height:auto}"},
        {"LinkedPicture", {{"$%^NFFFT", "Anchor0", "/a.gif", "a.gif", "x.htm", "Go"}},
         "body{overflow-wrap:break-word}img{max-width:100%;height:auto}"},
        {"FieldsAndButtons",
         {{")(%NFFF", "SEdit0", "", "80", ""}, {"`~)", "SubmitBtn0", "Send", "/cgi"}},
         "body{overflow-wrap:break-word}input,select,textarea{max-width:100%;box-sizing:border-box}"},
        {"ListAndTextArea", {{"()%NFFF", "MEdit0", "", "4", "90"}, {"LSTNFFF", "List0", "          deep", ""}},
         "body{overflow-wrap:break-word}input,select,textarea{max-width:100%;box-sizing:border-box}"
         "ul,ol{padding-inline-start:1.25rem}"},
    };
    for (const Case& c : cases) {
        const std::string html = compilePage(pageOf(c.objects), html5());
        const std::size_t at = html.find("<style media=\"(max-width:40em)\">");
        // Must come before the search below, since adding a null pointer to a string is undefined
        // behaviour. An empty page gets no sheet at all, not an empty one.
        if (!c.sheet) {
            EXPECT_EQ(at, std::string::npos) << c.name << html;
            continue;
        }
        // Searching up to </head> shows that this sheet comes last in the head, after the desktop
        // one, and that no rule follows the expected ones.
        EXPECT_NE(html.find(std::string("<style media=\"(max-width:40em)\">") + c.sheet + "</style>\r\n</head>"),
                  std::string::npos)
            << c.name << html;
    }
}

TEST(Html5Page, PicturesCarryTheSizeTheirFileGivesAndShrinkToANarrowScreen)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("webloom-html5-sizes-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The stream is a temporary, closed at the end of the statement, so the whole picture is on
    // disk before the page is compiled.
    std::ofstream(folder / "photo.png", std::ios::binary) << testpictures::pngBytes(640, 480);
    std::ofstream(folder / "empty.gif", std::ios::binary) << testpictures::gifBytes(0, 0);
    HtmlOutput output = html5();
    // Relative picture addresses are looked up in this folder to read their size. It ends in a
    // slash, as a prefix for the file name.
    output.pageFolder = folder.string() + "/";

    const std::string sized = compilePage(pageOf({{"!#$NFFFT", "Picture0", "photo.png", "photo.png", ""},
                                                  {"$%^NFFFT", "Anchor0", "photo.png", "photo.png", "a.htm", "Go"}}),
                                          output);
    EXPECT_NE(sized.find("<img src=\"photo.png\" alt=\"\" width=\"640\" height=\"480\" class=\"align-top\">"),
              std::string::npos)
        << sized;
    // The same size goes on a picture inside a link, where the caption follows it directly.
    EXPECT_NE(sized.find("<img src=\"photo.png\" alt=\"\" width=\"640\" height=\"480\" class=\"align-top\">Go</a>"),
              std::string::npos)
        << sized;
    EXPECT_NE(sized.find("img{max-width:100%;height:auto}"), std::string::npos) << sized;

    // No size to give: the browser's own.
    for (const char* picture : {"missing.png", "empty.gif"}) {
        // One picture does not exist and the other says 0 by 0. In both cases alt is followed
        // straight by class, so neither width nor height is written; a written 0 would make the
        // browser hide the picture.
        SCOPED_TRACE(picture);
        const std::string unsized = compilePage(pageOf({{"!#$NFFFT", "Picture0", picture, picture, ""}}), output);
        EXPECT_NE(unsized.find("alt=\"\" class=\"align-top\">"), std::string::npos) << unsized;
    }
    // Reached after failed checks too, because this test uses EXPECT and not ASSERT.
    fs::remove_all(folder);
}

TEST(Html5Page, APicturesTextForScreenReadersIsItsAltTextUnlessItSaysNothingNew)
{
    struct Case {
        const char* name;
        // The line after the caption is the alt text, and a "T" after that marks the picture as
        // decorative. Older objects may end at the caption, as the first case does.
        Lines picture;
        const char* alt;
    };
    // The mark for decorative wins over a text that is still there. An alt text equal to the
    // caption is dropped, since a screen reader would say "Home" twice, while one that differs is
    // kept beside the caption.
    const Case cases[] = {
        {"no text", {"!#$NFFFT", "P", "a.gif", "a.gif", ""}, ""},
        {"its text", {"!#$NFFFT", "P", "a.gif", "a.gif", "", "A red door"}, "A red door"},
        {"its text beside a caption", {"!#$NFFFT", "P", "a.gif", "a.gif", "Home", "A red door"}, "A red door"},
        {"its text, which the caption says", {"!#$NFFFT", "P", "a.gif", "a.gif", "Home", "Home"}, ""},
        {"a blank text", {"!#$NFFFT", "P", "a.gif", "a.gif", "", "  "}, ""},
        {"decorative", {"!#$NFFFT", "P", "a.gif", "a.gif", "", "", "T"}, ""},
        {"decorative, with a text left over", {"!#$NFFFT", "P", "a.gif", "a.gif", "", "A red door", "T"}, ""},
        {"escaped", {"!#$NFFFT", "P", "a.gif", "a.gif", "", "Tom & \"Jerry\""}, "Tom &amp; &quot;Jerry&quot;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string html = body({c.picture});
        // The closing quote and the following class are part of the search, so a longer alt text
        // cannot pass as a match for a shorter one.
        EXPECT_NE(html.find(std::string("<img src=\"a.gif\" alt=\"") + c.alt + "\" class"), std::string::npos) << html;
    }
}

// Two leading blanks put the first item on level 3, so levels 1 and 2 are each opened by a holding
// item. "after" has no blanks: it closes both inner lists and is an ordinary item of the outer
// one.
TEST(Html5Page, ItemsHoldingASkippedLevelNeitherMarkNorCount)
{
    // Only the rule for the holding item: the list itself keeps its marks.
    const std::string html = compilePage(pageOf({{"*%@NFFF", "Enumerated0", "  three deeper", "", "after", ""}}), html5());
    EXPECT_NE(html.find("<style>li.plain{display:block}</style>"), std::string::npos) << html;
    EXPECT_EQ(bodyOf(html), "<ol>|<li class=\"plain\">|<ol>|<li class=\"plain\">|<ol>|<li>three deeper</li>|</ol></li>|"
                            "</ol></li>|<li>after</li>|</ol>");
}

// The levels typed are 3, 5, 1 and 2. The first heading becomes h1 whatever its size, and the 5
// after it may go down just one level, to h2. The 1 is h1 again and the 2 its h2. Where the
// written level differs from the typed one, a size-h class carries the typed size; where they
// agree no class is needed.
TEST(Html5Page, HeadingLevelsNeverSkipAndKeepTheirSize)
{
    EXPECT_EQ(body({{"LAB3FFF", "a", "x"}, {"LAB5FFF", "b", "y"}, {"LAB1FFF", "c", "z"}, {"LAB2FFF", "d", "w"}}),
              "<h1 class=\"size-h3\"><span id=\"a\">x</span></h1>|<h2 class=\"size-h5\"><span id=\"b\">y</span></h2>|"
              "<h1><span id=\"c\">z</span></h1>|<h2><span id=\"d\">w</span></h2>");
}

TEST(Html5Page, HeadingsMovedToALowerLevelKeepTheMarginsOfTheirSize)
{
    // The margins browsers give each heading level (in the heading's own em).
    struct Case {
        char level;
        const char* rule;
    };
    // Level 2 has a margin of .83em, less than the 1em browsers give a list, so its margin goes
    // into a second rule that leaves lists out. From level 3 on the margin is 1em or more, and one
    // rule serves for both.
    const Case cases[] = {
        {'2', ".size-h2{font-size:1.5em;font-weight:bold}.size-h2:not(ul):not(ol){margin:.83em 0}"},
        {'3', ".size-h3{font-size:1.17em;font-weight:bold;margin:1em 0}"},
        {'4', ".size-h4{font-size:1em;font-weight:bold;margin:1.33em 0}"},
        {'5', ".size-h5{font-size:.83em;font-weight:bold;margin:1.67em 0}"},
        {'6', ".size-h6{font-size:.67em;font-weight:bold;margin:2.33em 0}"},
    };
    // The heading is the page's first, so each level is moved up to h1 and needs its size class.
    // '4' gives the tag line "LAB4FFF" and the element <h1 class="size-h4">.
    for (const Case& c : cases) {
        const std::string html = compilePage(pageOf({{std::string("LAB") + c.level + "FFF", "a", "x"}}), html5());
        EXPECT_NE(html.find(std::string("<style>") + c.rule + "</style>"), std::string::npos) << html;
        EXPECT_NE(html.find(std::string("<h1 class=\"size-h") + c.level + "\">"), std::string::npos) << html;
    }
    // A list keeps its own margin where the heading's is smaller, as inside
    // the heading in the legacy form; a blank heading keeps the heading's.
    const std::string html = compilePage(pageOf({{"*%&1FFF", "Bullet0", "a", ""}, {"!@#1FFF", "Text0", " "}}), html5());
    // Level 1 needs a size class only where no heading element is written, as here on the list and
    // on the blank text.
    EXPECT_NE(html.find(".size-h1{font-size:2em;font-weight:bold}.size-h1:not(ul):not(ol){margin:.67em 0}"),
              std::string::npos)
        << html;
}

// The first jump stands before its label, so the ids have to be settled for the whole page before
// any link is written. "my label" takes the id "my_label"; the label really named "my_label" then
// gets "my_label-2", and jumps to it follow. A label without a name gets no id. An address such as
// "#no label" that matches no label is written as typed, with its blank encoded.
TEST(Html5Page, JumpsReachTheFirstLabelOfTheirName)
{
    // A name with a space cannot be an id; a repeated name gives an id only
    // to the first label; an id taken by another name's label gets a suffix.
    EXPECT_EQ(body({{"^$#NFFFT", "Jump0", "", "", "my label", "go"},
                    {"LABNFFF", "my label", "first"},
                    {"LABNFFF", "my label", "second"},
                    {"LABNFFF", "my_label", "third"},
                    {"^$#NFFFT", "Jump1", "", "", "my_label", "go3"},
                    {"LABNFFF", "", "unnamed"}}),
              "<a href=\"#my_label\">go</a>|<span id=\"my_label\">first</span>|<span>second</span>|"
              "<span id=\"my_label-2\">third</span>|<a href=\"#my_label-2\">go3</a>|<span>unnamed</span>");
    // A link to "#name" of this page's label goes where a jump would.
    EXPECT_EQ(body({{"LABNFFF", "my label", "x"}, {"$%^NFFFT", "Anchor0", "", "", "#my label", "go"},
                    {"LSTNFFF", "List0", "item", "#my label", "other", "#no label"}}),
              "<span id=\"my_label\">x</span>|<a href=\"#my_label\">go</a>|<ul class=\"plain\">|"
              "<li><a href=\"#my_label\">item</a></li>|<li><a href=\"#no%20label\">other</a></li>|</ul>");
}

// The field comes first in the page, yet the label keeps the plain id, because links address
// labels by it. The field moves to "Name-2" and its <label for> with it, while its name attribute
// stays "Name", the key the form is sent under.
TEST(Html5Page, FieldIdsNeverTakeALabelsId)
{
    EXPECT_EQ(body({{")(%NFFF", "Name", "Your name", "10", "10"}, {"LABNFFF", "Name", ""}}),
              "<label for=\"Name-2\">Your name</label><input type=\"text\" id=\"Name-2\" name=\"Name\" size=\"10\" "
              "maxlength=\"10\">|<span id=\"Name\"></span>");
}

// The form's action comes from the submit button's address, encoded like a link's. The form opens
// ahead of the button, so the address must be known before the first object is written.
TEST(Html5Page, FormEnclosesTheBody)
{
    EXPECT_EQ(body({{"`~)", "SubmitBtn0", "Send", "/cgi bin"}}),
              "<form action=\"/cgi%20bin\" method=\"post\">|<input type=\"submit\" value=\"Send\">|</form>");
}

TEST(Html5Text, EightBitLinesBecomeUtf8AsTheEditorShowsThem)
{
    struct Case {
        // A std::string rather than a char pointer, because one of the lines holds a zero byte.
        std::string line;
        std::string html;
    };
    // A line that is valid UTF-8 is kept, and otherwise its bytes are read as Windows-1252: 80
    // becomes the euro sign, E2 82 AC. Whatever HTML may not hold turns into the replacement
    // character EF BF BD. A combining mark at the start gets a dotted circle, E2 97 8C, to sit on.
    // The length 4 keeps the zero byte in its string, and the split literals stop a hex escape
    // from swallowing the letter after it.
    const Case cases[] = {
        {"caf\xE9 \x80 \x93x\x94", "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},                        // already UTF-8
        {"a\x81z", "a\xEF\xBF\xBDz"},                          // unassigned in Windows-1252
        {std::string("a\0b\x1B", 4) + "\t", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\t"}, // control bytes
        {"\xEF\xB7\x90", "\xEF\xBF\xBD"},                      // a noncharacter
        {"\xCC\x81" "a", "\xE2\x97\x8C\xCC\x81" "a"},                // a mark with nothing to sit on
    };
    for (const Case& c : cases) {
        std::string out;
        appendHtmlText(out, c.line);
        EXPECT_EQ(out, c.html) << c.line;
    }
}

TEST(Html5Text, AddressesBecomeValidUrls)
{
    struct Case {
        const char* address;
        const char* url;
    };
    // A '%' before two hex digits is taken as encoded already, so "a%2Fb" stays while "100%"
    // becomes "100%25". The first '#' starts the fragment and later ones are encoded. A colon
    // after something that cannot be a scheme, as in "a b:c/d", is encoded so that the browser
    // does not read one.
    const Case cases[] = {
        {"http://example.com/a b?q=\"x\"#frag#more", "http://example.com/a%20b?q=%22x%22#frag%23more"},
        {"100%", "100%25"},
        {"a%2Fb", "a%2Fb"},
        {"C:\\dir\\x.htm", "C:%5Cdir%5Cx.htm"},
        {"a b:c/d", "a%20b%3Ac/d"}, // no scheme: stays relative
        {"mailto:me@example.com", "mailto:me@example.com"},
        {"caf\xE9.htm", "caf%C3%A9.htm"},
        {"<x>{|}", "%3Cx%3E%7B%7C%7D"},
        // The blanks and control bytes around an address go, as the browser drops them.
        {"about.htm ", "about.htm"},
        {" \t\x01" "about.htm\x1F \t", "about.htm"},
        {"a b ", "a%20b"},
        {"\x7F", "%7F"}, // not a control byte the browser drops
        // The authority keeps an IPv6 host's brackets; elsewhere they are encoded.
        {"http://[::1]:8080/x", "http://[::1]:8080/x"},
        {"HTTP://user@[2001:db8::7]?a[0]#[b]", "HTTP://user@[2001:db8::7]?a%5B0%5D#%5Bb%5D"},
        {"http://e.org/a[1]", "http://e.org/a%5B1%5D"},
        {"a[1]:b", "a%5B1%5D%3Ab"},
        {"news:[x]", "news:%5Bx%5D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(urlOf(c.address), c.url) << c.address;
    // Here the input is a bare name, not an address, so a '#' inside it is encoded too and just
    // the leading one is added.
    EXPECT_EQ(fragmentOf("a%b#c d\xC3\xA9"), "#a%25b%23c%20d%C3%A9");
    EXPECT_EQ(cssUrlOf("a:b/c"), "a%3Ab/c");
    EXPECT_EQ(cssUrlOf("HTTP://e.org/x y"), "HTTP://e.org/x%20y");
    EXPECT_EQ(cssUrlOf(" bg.gif\t"), "bg.gif");
}

// The blanks must go before the address is matched against the labels: " #my label " is first cut
// to "#my label", which then leads to the id "my_label". Matched as typed, it would find no label.
TEST(Html5Page, AddressesAreWrittenAsTheBrowserReadsThem)
{
    // A blank typed around a link's address leads where the address without it does.
    EXPECT_EQ(body({{"LABNFFF", "my label", "x"}, {"$%^NFFFT", "Anchor0", "", "", " #my label ", "go"},
                    {"$%^NFFFT", "Anchor1", "", "", "about.htm ", "about"}}),
              "<span id=\"my_label\">x</span>|<a href=\"#my_label\">go</a>|<a href=\"about.htm\">about</a>");
}

TEST(LanguageTag, AcceptsWellFormedTagsOnly)
{
    // Form is what counts, not registration: "qaa" and "x-whatever" pass. "i-klingon" and
    // "en-GB-oed" break the general pattern but are on the standard's fixed list of old tags.
    for (const char* tag : {"en", "EN", "de-CH", "sr-Latn-RS", "zh-yue-HK", "es-419", "sl-rozaj-biske", "de-1996",
                            "en-a-bbb-x-a-ccc", "x-whatever", "i-klingon", "en-GB-oed", "qaa"})
        EXPECT_TRUE(isWellFormedLanguageTag(tag)) << tag;
    // "en-a" fails because an extension letter needs a subtag after it. In "en-a-x" the x starts a
    // private part, which leaves both the extension and that part empty.
    for (const char* tag : {"", "e", "englishlanguage", "en_US", "en-", "-en", "en--US", "en-x", "en-a",
                            "123", "de-CH-1901-", "en US", "fr\"", "en-a-x"})
        EXPECT_FALSE(isWellFormedLanguageTag(tag)) << tag;
}

TEST(Html5Page, LanguagesWrittenRightToLeftSetTheDirection)
{
    struct Case {
        const char* language;
        bool rightToLeft;
    };
    // A script subtag decides over the language: "ku" runs left to right but "ku-Arab" does not,
    // and "ug-Latn" loses the direction its language would have. In "ar-aao-Arab" the script is
    // the third subtag. "arn" and "x-ar" show that the first subtag is compared whole, not
    // searched for "ar".
    const Case cases[] = {
        {"ar", true},        {"AR-EG", true},     {"he", true},      {"iw", true},     {"fa-IR", true},
        {"ur", true},        {"yi", true},        {"ps", true},      {"ckb", true},    {"dv", true},
        {"ku-Arab", true},   {"az-Arab-IR", true}, {"ar-aao-Arab", true},
        {"ug-Latn", false},  {"", false},          {"en", false},     {"de-CH", false}, {"ku", false},
        {"arn", false},      {"x-ar", false},      {"i-klingon", false}, {"zh-yue-HK", false},
    };
    for (const Case& c : cases) {
        HtmlOutput output = html5();
        output.language = c.language;
        const std::string html = compilePage(PageRecord(), output);
        // An empty language is written as "en", so the lang attribute is present in every case.
        const std::string language = *c.language ? c.language : "en";
        const std::string start = "<!DOCTYPE html>\r\n<html lang=\"" + language + "\"" + (c.rightToLeft ? " dir=\"rtl\"" : "") + ">\r\n";
        // The start tag is matched up to its '>', so a dir attribute on a left-to-right page fails
        // as well.
        EXPECT_TRUE(html.starts_with(start)) << c.language << ": " << html;
    }
}

TEST(Html5Page, LegacyOutputIsUnchangedByTheSettings)
{
    const PageRecord page = pageOf({{"!@#NFFF", "Text0", "<b>"}});
    // Leaves html5 off, so the language and page name set below have nothing to act on, and the
    // result must equal that of the bare version.
    HtmlOutput output(OutputVersion::Local);
    output.language = "fr";
    output.pageName = "x.wbl";
    EXPECT_EQ(compilePage(page, output), compilePage(page, OutputVersion::Local));
    // The legacy output writes the address as typed: the browser drops the blank itself.
    EXPECT_NE(compilePage(pageOf({{"$%^NFFFT", "Anchor0", "", "", "about.htm ", "about"}}), OutputVersion::Local)
                  .find("HREF=\"about.htm \""),
              std::string::npos);
}

} // namespace
} // namespace webloom
