/*
 * Runs checkPage over small pages built in memory and compares the findings, by id and in order,
 * with what each case expects. The fixture lays a few neighbour files in a temporary folder,
 * pageWith turns lists of lines into a PageRecord, and a SiteFiles answers which targets, labels
 * and pictures exist. Other tests pin messages and line numbers, the letter case rules of the
 * legacy and HTML5 outputs, and a SiteFiles shared between threads. The last test calls htmlFlow
 * directly and needs no folder.
 */
#include "core/check/htmlflow.h"
#include "core/check/pagecheck.h"
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "picturebytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

// A site folder: index.wbl is checked; logo.gif and other.wbl (with the
// label "Top") stand beside it.
class PageCheckTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test programs running at the same time apart. Tests
    // within one process use the same name in turn, which works because TearDown removes the
    // folder after each.
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("webloom-check-" + std::to_string(::getpid()));
        fs::create_directories(mFolder / "hash#dir");
        // Whole GIF headers: a stream's << stops at the first NUL byte.
        const std::string gif("GIF89a\x10\x00\x10\x00", 10);
        std::ofstream(mFolder / "logo.gif", std::ios::binary) << gif;
        // The # and the blank test two spellings of one path: a picture field names hash#dir/a
        // b.gif as it stands, while a link has to write hash%23dir/a%20b.gif, since a bare # would
        // begin the fragment.
        std::ofstream(mFolder / "hash#dir" / "a b.gif", std::ios::binary) << gif;
        std::ofstream(mFolder / "plain.htm") << "<HTML></HTML>";
        // Only the page file other.wbl is written, no other.htm. Links to other.htm#Top still have
        // to pass, so the label must be found in the .wbl beside the checked page.
        PageRecord other;
        other.setTitle("Other");
        other.append({"LABNFFF", "Top", "Top"});
        ASSERT_TRUE(writePageFile(path("other.wbl"), other));
    }
    void TearDown() override { fs::remove_all(mFolder); }

    std::string path(const std::string& name) const { return (mFolder / name).string(); }

    // Each call makes its own SiteFiles, so a file written between two calls is seen whatever an
    // earlier check looked up. The empty braces pass no object lines; a test that needs the lines
    // of a parsed file calls checkPage itself. index.wbl is not written to disk: the page is given
    // as a record, and the path tells where it stands.
    std::vector<Finding> check(const PageRecord& page, OutputVersion version = OutputVersion::Local)
    {
        SiteFiles site;
        return checkPage({page, path("index.wbl"), {}}, version, site);
    }

    fs::path mFolder;
};

// A titled page with a clean text, to which each case adds its objects.
PageRecord pageWith(std::initializer_list<Lines> objects, std::string title = "Home")
{
    PageRecord page;
    // The default title keeps title-missing out of the other cases; a test that wants that finding
    // passes an empty one.
    page.setTitle(std::move(title));
    for (const Lines& lines : objects)
        page.append(lines);
    return page;
}

const Lines Top{"LABNFFF", "Top", "Top"};
// Goes between objects so that neighbours such as a field and a button do not give a runs-together
// finding; the case for that finding leaves it out.
const Lines Paragraph{"#*%", "Paragrpah0"};

TEST_F(PageCheckTest, EachFindingFromASmallPage)
{
    struct Case {
        const char* name;
        PageRecord page;
        OutputVersion version;
        std::vector<std::string> ids; // in page order
    };
    // The first case gathers what must pass: blanks or a control character around a link do not
    // matter, and index.htm is the page itself. In the case of places on this machine the ids
    // follow the four links in turn: /site, C:\site, the item's c:/site and /. In the case of
    // inline links Text0 has four links but gives three findings, because news.htm is missing
    // twice and reported once.
    Case cases[] = {
        {"clean", pageWith({Top, Paragraph, {"!#$NFFFT", "Logo", "logo.gif", "logo.gif", ""}, Paragraph,
                            {"^$#NFFFT", "Up", "", "", "Top", "Up"}, Paragraph,
                            {"$%^NFFFT", "Other", "", "", "other.htm#Top", "Other"}, Paragraph,
                            {"$%^NFFFT", "Plain", "", "", "plain.htm", "Plain"}, Paragraph,
                            {"$%^NFFFT", "Self", "", "", "index.htm#Top", "Self"}, Paragraph,
                            {"$%^NFFFT", "Web", "", "", "https://example.com/#x", "Web"}, Paragraph,
                            {"!#$NFFFT", "Escaped", "hash#dir/a b.gif", "a.gif", ""}, Paragraph,
                            {"$%^NFFFT", "Url", "", "", "hash%23dir/a%20b.gif", "Url"}, Paragraph,
                            {"$%^NFFFT", "Blank", "", "", " other.htm#Top\t ", "Blank"}, Paragraph,
                            {"$%^NFFFT", "Here", "", "", "\x01#Top ", "Here"}, Paragraph,
                            {"$%^NFFFT", "Host", "", "", "http://[::1]:8080/x", "Host"}, Paragraph,
                            {"$%^NFFFT", "Net", "", "", "//example.com/x.htm", "Net"}}),
         OutputVersion::Server, {}},
        {"no title", pageWith({}, ""), OutputVersion::Local, {"title-missing"}},
        {"jump without target", pageWith({{"^$#NFFFT", "Up", "", "", "", "Up"}}), OutputVersion::Local,
         {"jump-target-missing"}},
        {"jump to no label", pageWith({Top, Paragraph, {"^$#NFFFT", "Up", "", "", "Bottom", "Up"}}),
         OutputVersion::Local, {"jump-target-missing"}},
        {"second label", pageWith({Top, Paragraph, Top}), OutputVersion::Local, {"label-duplicate"}},
        {"link to no file", pageWith({{"$%^NFFFT", "News", "", "", "news.htm", "News"}}), OutputVersion::Local,
         {"link-target-missing"}},
        {"link to no label of another page", pageWith({{"$%^NFFFT", "O", "", "", "other.htm#Bottom", "O"}}),
         OutputVersion::Local, {"link-target-missing"}},
        {"link to no label of this page", pageWith({{"$%^NFFFT", "S", "", "", "#Bottom", "S"}}), OutputVersion::Local,
         {"link-target-missing"}},
        {"file url to no file", pageWith({{"$%^NFFFT", "F", "", "", "file:///no/such/page.htm", "F"}}),
         OutputVersion::Local, {"link-target-missing"}},
        {"places on this machine",
         pageWith({{"$%^NFFFT", "Abs", "", "", " /site/page.htm", "Abs"}, Paragraph,
                   {"$%^NFFFT", "Win", "", "", "C:\\site\\page.htm", "Win"}, Paragraph,
                   {"*%&NFFF", "B", "a", "c:/site/page.htm#Top", "b", "/"}}),
         OutputVersion::Local, {"link-absolute", "link-windows-path", "link-windows-path", "link-absolute"}},
        {"missing picture", pageWith({{"!#$NFFFT", "Logo", "none.gif", "none.gif", ""}}), OutputVersion::Local,
         {"picture-missing"}},
        {"missing background", [] { PageRecord p = pageWith({}); p.setBackground("bg.gif", ""); return p; }(),
         OutputVersion::Local, {"picture-missing"}},
        {"no server location", pageWith({{"$%^NFFFT", "L", "logo.gif", "", "", "L"}}), OutputVersion::Server,
         {"server-location-missing"}},
        {"server location not needed locally", pageWith({{"$%^NFFFT", "L", "logo.gif", "", "", "L"}}),
         OutputVersion::Local, {}},
        {"markup in text", pageWith({{"!@#NFFF", "Text0", "First", "Third & last <item>"}}), OutputVersion::Local,
         {"markup-in-text"}},
        {"markup in an item", pageWith({{"*%&NFFF", "Bullet0", "a <b>", ""}}), OutputVersion::Local,
         {"markup-in-text"}},
        {"inline markup of the set", pageWith({Top, Paragraph,
                                                {"!@#NFFF", "Text0", "a < b & c, <b>bold</b> &amp; <i>x</i>",
                                                 "<a href=\"other.htm#Top\"><u>o</u></a> <a href='#top'>up</a>"},
                                                Paragraph, {"LABNFFF", "L", "<code>x</code> &lt;"}}),
         OutputVersion::Local, {}},
        {"inline links checked as anchors",
         pageWith({{"!@#NFFF", "Text0", "<a href=\"news.htm\">n</a> <a href=\"#Bottom\">b</a>",
                    "<a href=\"other.htm#Bottom\">o</a> <a href=\"news.htm\">again</a>"},
                   Paragraph, {"*%&NFFF", "Bullet0", "<a href=\"/abs.htm\">a</a>", ""}}),
         OutputVersion::Local, {"link-target-missing", "link-target-missing", "link-target-missing", "link-absolute"}},
        {"link to a script", pageWith({{"!@#NFFF", "Text0", "<a href=\"javascript:alert(1)\">run</a>"}}),
         OutputVersion::Local, {"link-to-script", "markup-in-text"}},
        {"fields without submit", pageWith({{")(%NFFF", "Name", "Name:", "20", "40"}, Paragraph,
                                            {"()%NFFF", "Notes", "Notes:", "4", "40"}}),
         OutputVersion::Local, {"form-without-submit"}},
        {"runs together", pageWith({{")(%NFFF", "Name", "Name:", "20", "40"},
                                    {"`~)", "Send", "Send", "https://example.com/"}}),
         OutputVersion::Local, {"runs-together"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ids;
        for (const Finding& finding : check(c.page, c.version))
            ids.push_back(finding.id);
        // Comparing the whole lists catches an extra finding, a missing one and a wrong order
        // alike.
        EXPECT_EQ(ids, c.ids);
    }
}

// A case that gives a bare OutputVersion is checked by the legacy rules, as the value converts to
// an HtmlOutput. The HTML5 rules have to be switched on, which is done here.
HtmlOutput html5(OutputVersion version = OutputVersion::Local)
{
    HtmlOutput output(version);
    output.html5 = true;
    return output;
}

// Links the browser follows that only list items, hand-written pages, the
// top of the page or the HTML5 output's exact names decide.
TEST_F(PageCheckTest, PicturesBrowsersCannotShowWellOrAtAll)
{
    using namespace testpictures;
    using namespace std::string_literals;
    struct Case {
        const char* file;
        std::string bytes;
        const char* id; // nullptr: nothing to report
    };
    // A width of 4000 pixels passes and 4001 is too large; heavy.jpg is padded to (2 << 20) + 1 =
    // 2097153 bytes. The empty layers.psd still gives picture-format, so the name alone can decide
    // that, while named.png holds JPEG bytes under a PNG name and counts as unreadable. The s
    // suffix keeps the NUL in the TIFF bytes, where a string made from a plain literal would end.
    const Case cases[] = {
        {"photo.jpg", jpegBytes(1200, 800), nullptr},
        {"drawing.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", nullptr},
        {"logo.webp", webpLosslessBytes(4000, 100), nullptr},
        {"scan.bmp", "BM"s + std::string(12, '\0') + littleEndian(40, 4) + std::string(20, '\0'), "picture-format"},
        {"scan.tif", "II*\0"s + std::string(8, '\0'), "picture-format"},
        {"layers.psd", "", "picture-format"},
        {"notes.png", "Not a picture", "picture-unreadable"},
        {"picture", "Not a picture", "picture-unreadable"},
        {"cut.png", pngBytes(10, 10).substr(0, 20), "picture-unreadable"},
        {"named.png", jpegBytes(10, 10), "picture-unreadable"},
        {"wide.png", pngBytes(4001, 10), "picture-large"},
        {"heavy.jpg", jpegBytes(10, 10) + std::string((2 << 20) - jpegBytes(10, 10).size() + 1, '\0'), "picture-large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Files of earlier cases stay in the folder, and the page after the loop relies on that
        // for wide.png and scan.bmp.
        std::ofstream(mFolder / c.file, std::ios::binary) << c.bytes;
        std::vector<std::string> ids;
        for (const Finding& finding : check(pageWith({{"!#$NFFFT", "P", c.file, c.file, "Caption"}})))
            ids.push_back(finding.id);
        EXPECT_EQ(ids, c.id ? std::vector<std::string>{c.id} : std::vector<std::string>{});
    }

    PageRecord background = pageWith({{"!#$NFFFT", "Wide", "wide.png", "wide.png", "Caption"}});
    background.setBackground("scan.bmp", "scan.bmp");
    const std::vector<Finding> findings = check(background);
    ASSERT_EQ(findings.size(), 2u);
    // The background comes first although it was set after the picture was added: findings follow
    // the order of the page file, where the background stands above the objects.
    EXPECT_EQ(findings[0].message, "the background picture \"scan.bmp\" is a BMP picture, which browsers do not show; "
                                   "saved as PNG or JPEG it shows everywhere");
    // Pixels count on their own: a file of only 33 bytes is still reported for being 4001 wide.
    EXPECT_EQ(findings[1].message, "Picture \"Wide\": picture \"wide.png\" is 4001 x 10 pixels, 33 bytes: more than "
                                   "a page needs, so it is slow to load; a copy at the size the page shows serves "
                                   "better");
}

TEST_F(PageCheckTest, EveryLinkTheBrowserFollows)
{
    // A hand-written page, one in standards mode and one in quirks mode.
    std::ofstream(mFolder / "hand.htm") << "<!DOCTYPE html><html><body><p id=Intro>x<a name=\"end\"></a>"
                                           "<div><span id='deep'>y</span></div></body></html>";
    // With no doctype this page is taken in quirks mode, where #part2 must find Part2. hand.htm
    // has a doctype, so its Intro is found by #Intro and not by #intro.
    std::ofstream(mFolder / "old.htm") << "<HTML><BODY><A NAME=\"Part2\">x</A></BODY></HTML>";
    const Lines intro{"LABNFFF", "Intro", "Intro"};
    struct Case {
        const char* name;
        PageRecord page;
        HtmlOutput output;
        std::vector<std::string> ids;
    };
    // The two label cases put nearly the same objects through both outputs. The legacy output
    // takes Intro and INTRO as one label: a duplicate, and a jump to intro finds it. HTML5 keeps
    // them apart, so nothing is duplicate, but intro and iNTRO match neither. The list L has two
    // items that link without text, yet gives one finding. Among the fields, D passes without a
    // prompt as its one item has text, while C, whose second item has none, is reported; a
    // no-break space counts as no prompt.
    Case cases[] = {
        {"list items are links",
         pageWith({{"*%&NFFF", "B", "a", "news.htm", "b", "other.htm#Top"}, Paragraph,
                   {"*%@NFFF", "E", "a", "#Bottom"}, Paragraph, {"LSTNFFF", "L", " a", "other.htm#Nowhere"}}),
         OutputVersion::Local, {"link-target-missing", "link-target-missing", "link-target-missing"}},
        {"ids and names of a hand-written page",
         pageWith({{"$%^NFFFT", "A", "", "", "hand.htm#Intro", "A"}, Paragraph,
                   {"$%^NFFFT", "B", "", "", "hand.htm#end", "B"}, Paragraph,
                   {"$%^NFFFT", "C", "", "", "hand.htm#deep", "C"}, Paragraph,
                   {"$%^NFFFT", "D", "", "", "hand.htm#intro", "D"}, Paragraph,
                   {"$%^NFFFT", "E", "", "", "hand.htm#none", "E"}, Paragraph,
                   {"$%^NFFFT", "F", "", "", "old.htm#part2", "F"}}),
         OutputVersion::Local, {"link-target-missing", "link-target-missing"}},
        {"the top of the page",
         pageWith({{"^$#NFFFT", "J", "", "", "top", "J"}, Paragraph, {"$%^NFFFT", "A", "", "", "#TOP", "A"},
                   Paragraph, {"$%^NFFFT", "B", "", "", "plain.htm#top", "B"}}),
         html5(), {}},
        {"labels without regard to case in the legacy output",
         pageWith({intro, Paragraph, {"^$#NFFFT", "J", "", "", "intro", "J"}, Paragraph,
                   {"$%^NFFFT", "A", "", "", "other.htm#TOP", "A"}, Paragraph, {"LABNFFF", "INTRO", ""}}),
         OutputVersion::Local, {"label-duplicate"}},
        {"labels exactly in the HTML5 output",
         pageWith({intro, Paragraph, {"^$#NFFFT", "J", "", "", "intro", "J"}, Paragraph,
                   {"$%^NFFFT", "A", "", "", "#iNTRO", "A"}, Paragraph, {"LABNFFF", "INTRO", ""}}),
         html5(), {"jump-target-missing", "link-target-missing"}},
        {"a field's id is a place in the HTML5 output, exactly",
         pageWith({{"LABNFFF", "Email", "Email"}, Paragraph, {")(%NFFF", "email", "Email:", "20", "40"}, Paragraph,
                   {"^$#NFFFT", "J", "", "", "email", "J"}, Paragraph, {"$%^NFFFT", "A", "", "", "#email", "A"},
                   Paragraph, {"^$#NFFFT", "K", "", "", "EMAIL", "K"}, Paragraph,
                   {")(%NFFF", "Name", "Name:", "20", "40"}, Paragraph, {"^$#NFFFT", "L", "", "", "name", "L"}}),
         html5(), {"form-without-submit", "jump-target-missing", "jump-target-missing"}},
        {"a field's name is no place in the legacy output",
         pageWith({{")(%NFFF", "Name", "Name:", "20", "40"}, Paragraph, {"^$#NFFFT", "L", "", "", "Name", "L"},
                   Paragraph, {"LABNFFF", "Email", "Email"}, Paragraph, {"^$#NFFFT", "J", "", "", "email", "J"}}),
         OutputVersion::Local, {"form-without-submit", "jump-target-missing"}},
        {"pictures without text in the HTML5 output",
         pageWith({{"!#$NFFFT", "P", "logo.gif", "logo.gif", ""}, Paragraph,
                   {"!#$NFFFT", "Q", "logo.gif", "logo.gif", "Our logo"}, Paragraph,
                   {"$%^NFFFT", "R", "logo.gif", "logo.gif", "other.htm", ""}, Paragraph,
                   {"$%^NFFFT", "S", "", "", "other.htm", ""}, Paragraph,
                   {"!#$NFFFT", "Described", "logo.gif", "logo.gif", "", "Our logo"}, Paragraph,
                   {"!#$NFFFT", "Decorative", "logo.gif", "logo.gif", "", "", "T"}, Paragraph,
                   {"!#$NFFFT", "Blank", "logo.gif", "logo.gif", "", " ", "F"}}),
         html5(), {"picture-without-text", "picture-without-text", "link-without-text", "picture-without-text"}},
        {"links and buttons without text in the HTML5 output",
         pageWith({{"$%^NFFFT", "A", "", "", "other.htm", " "}, Paragraph, {"^$#NFFFT", "J", "", "", "Top", ""},
                   Paragraph, Top, Paragraph, {"$%^NFFFT", "B", "", "", "other.htm", "Other"}, Paragraph,
                   {"LSTNFFF", "L", "a", "other.htm", " ", "", "", "other.htm", "", "other.htm"}, Paragraph,
                   {"`~)", "S", "", "/cgi"}, Paragraph, {"`~(", "R", "Clear"}, Paragraph, {"`~(", "R2", " "}}),
         html5(), {"link-without-text", "link-without-text", "link-without-text", "button-without-text",
                   "button-without-text"}},
        {"fields without prompts in the HTML5 output",
         pageWith({{")(%NFFF", "E", "", "10", "10"}, Paragraph, {")(%NFFF", "F", "Name", "10", "10"}, Paragraph,
                   {"()%NFFF", "M", " "}, Paragraph, {"$(!NFFF", "L", "", "2", "a"}, Paragraph,
                   {"$)!NFFFV", "C", "", "a", "F", "", "F"}, Paragraph, {"$)!NFFFV", "D", "", "a", "F"}, Paragraph,
                   {"%!~NFFFV", "R", "Size", "", "F"}, Paragraph, {")(%NFFF", "N", "\xA0", "10", "10"}, Paragraph,
                   {"`~)", "S", "Send", "/cgi"}}),
         html5(),
         {"field-without-prompt", "field-without-prompt", "field-without-prompt", "field-without-prompt",
          "field-without-prompt"}},
        {"no link, button or field name to miss in the legacy output",
         pageWith({{"$%^NFFFT", "A", "", "", "other.htm", ""}, Paragraph, {")(%NFFF", "E", "", "10", "10"},
                   Paragraph, {"`~)", "S", "", "/cgi"}}),
         OutputVersion::Local, {}},
        {"no alt text to miss in the legacy output", pageWith({{"!#$NFFFT", "P", "logo.gif", "logo.gif", ""}}),
         OutputVersion::Local, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's check takes only an OutputVersion, so these cases call checkPage
        // themselves, again with a fresh SiteFiles each.
        SiteFiles site;
        std::vector<std::string> ids;
        for (const Finding& finding : checkPage({c.page, path("index.wbl"), {}}, c.output, site))
            ids.push_back(finding.id);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(PageCheckTest, MarkupInTextSaysWhatTheOutputShows)
{
    const PageRecord page = pageWith({{"!@#NFFF", "Text0", "a <b>"}});
    SiteFiles site;
    const std::vector<Finding> legacy = checkPage({page, path("index.wbl"), {}}, OutputVersion::Local, site);
    const std::vector<Finding> modern = checkPage({page, path("index.wbl"), {}}, html5(), site);
    ASSERT_EQ(legacy.size(), 1u);
    ASSERT_EQ(modern.size(), 1u);
    // The wording has to differ by output: the legacy one lets the browser read the markup, the
    // HTML5 one shows it as characters. Only a part of the message is compared, and the whole is
    // printed when that part is not there.
    EXPECT_NE(legacy[0].message.find("reads as HTML"), std::string::npos) << legacy[0].message;
    EXPECT_NE(modern[0].message.find("shows as typed"), std::string::npos) << modern[0].message;
}

TEST_F(PageCheckTest, FindingsNameTheObjectItsLevelAndLine)
{
    // The title at line 4, the background at line 5, objects at their count lines.
    PageRecord page = pageWith({{"!@#NFFF", "Text0", "a &nbsp; b"}, {"^$#NFFFT", "Up", "", "", "Nowhere", "Up"}}, "");
    page.setBackground("bg.gif", "");
    const std::vector<Finding> findings = check(page, OutputVersion::Local);
    ASSERT_EQ(findings.size(), 4u);
    EXPECT_EQ(findings[0].line, 4);
    EXPECT_EQ(findings[0].object, "");
    EXPECT_EQ(findings[1].line, 5);
    EXPECT_EQ(findings[1].level, FindingLevel::Error);
    EXPECT_EQ(findings[2].line, 7);
    EXPECT_EQ(findings[2].object, "Text0");
    EXPECT_EQ(findings[2].level, FindingLevel::Warning);
    // Text0 takes its count line and three lines of its own, 7 to 10, so the count of Up stands at
    // 11.
    EXPECT_EQ(findings[3].line, 7 + 4);
    EXPECT_EQ(findings[3].id, "jump-target-missing");
    EXPECT_EQ(findings[3].message, "Jump \"Up\": no label \"Nowhere\" on this page");
    // Objects are counted from 0, so the jump, second on the page, is 1.
    EXPECT_EQ(findings[3].objectIndex, 1);
}

TEST_F(PageCheckTest, LinesComeFromTheFileAsRead)
{
    // A block of count 0 holds a line but no object: the next object's line
    // is where the file holds it, not where a rewrite would put it.
    const std::string text =
        "WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nFile Version:1.00\r\nx\r\nT\r\n\r\n\r\n0\r\n2\r\n#*%\r\nP0\r\n"
        "3\r\n!@#NFFF\r\nText0\r\n<b>\r\n";
    const PageFileReadResult read = parsePageFile(text, "page.wbl");
    ASSERT_EQ(read.objectLines, (std::vector<int>{8, 11}));
    SiteFiles site;
    const std::vector<Finding> findings = checkPage({read.page, path("page.wbl"), read.objectLines}, OutputVersion::Local, site);
    ASSERT_EQ(findings.size(), 1u);
    // A rewrite would drop the empty block and put the paragraph at 7 and the text at 7 + 3 = 10,
    // so 11 shows that the lines passed in were used.
    EXPECT_EQ(findings[0].line, 11);
}

TEST_F(PageCheckTest, OpenPagesCountOverTheirFiles)
{
    // other.wbl on disk has "Top"; the page open in the editor has "Bottom" instead.
    PageRecord openOther = pageWith({{"LABNFFF", "Bottom", "Bottom"}});
    const PageRecord page = pageWith({{"$%^NFFFT", "O", "", "", "other.htm#Bottom", "O"}});
    SiteFiles site;
    // Without this call the labels would come from other.wbl on disk, and the link to Bottom would
    // give link-target-missing, as it does in the small page cases.
    site.addPage(path("other.wbl"), openOther);
    EXPECT_TRUE(checkPage({page, path("index.wbl"), {}}, OutputVersion::Local, site).empty());
}

TEST_F(PageCheckTest, ThreadsSharingASiteGetTheAnswersOfOne)
{
    // Pictures and links that exist and that do not, labels read from a page
    // file and from pages added meanwhile (other threads keep adding the same
    // page again while this one reads its labels).
    const PageRecord page = pageWith({{"!#$2TFFM", "P0", path("logo.gif"), "logo.gif", "c"}, Paragraph,
                                      {"!#$2TFFM", "P1", path("gone.gif"), "gone.gif", "c"}, Paragraph,
                                      {"$%^NFFFT", "A0", "", "", "other.htm#Top", "o"}, Paragraph,
                                      {"$%^NFFFT", "A1", "", "", "other.htm#Nowhere", "o"}, Paragraph,
                                      {"$%^NFFFT", "A2", "", "", "added.htm#Here", "o"}, Paragraph,
                                      {"$%^NFFFT", "A3", "", "", "plain.htm", "o"}, Paragraph,
                                      {"$%^NFFFT", "A4", "", "", "nothing.htm", "o"}});
    const PageRecord added = pageWith({{"LABNFFF", "Here", "Here"}});
    // One thread's answer is the measure for the others. It uses a SiteFiles of its own, so that
    // the shared one below starts with nothing looked up and the threads meet in its first reads.
    const std::vector<Finding> alone = [&] {
        SiteFiles site;
        site.addPage(path("added.wbl"), added);
        return checkPage({page, path("index.wbl"), {}}, OutputVersion::Server, site);
    }();
    std::vector<std::string> missing;
    for (const Finding& finding : alone)
        missing.push_back(finding.object);
    // Makes sure the measure itself is right, since equal but wrong answers would pass below. A2
    // is not in the list because added.wbl, which is not on disk, was given to the site by
    // addPage.
    ASSERT_EQ(missing, (std::vector<std::string>{"P1", "A1", "A4"}));

    SiteFiles site;
    site.addPage(path("added.wbl"), added);
    // All eight lists exist before the first thread starts, and each thread appends only to its
    // own. So they need no lock, and none of them moves while a thread holds a reference to it.
    std::vector<std::vector<std::vector<Finding>>> seen(8);
    {
        // A jthread joins when it is destroyed, so at the end of this block all threads have
        // finished and seen can be read.
        std::vector<std::jthread> threads;
        for (auto& mine : seen)
            threads.emplace_back([&] {
                for (int round = 0; round < 50; ++round) {
                    // Adding before every check sets page additions against the reads of the other
                    // threads, 8 x 50 = 400 times in all.
                    site.addPage(path("added.wbl"), added);
                    mine.push_back(checkPage({page, path("index.wbl"), {}}, OutputVersion::Server, site));
                }
            });
    }
    for (const auto& mine : seen)
        for (const std::vector<Finding>& findings : mine) {
            // The count has to agree first, as the loop below indexes findings by the length of
            // alone.
            ASSERT_EQ(findings.size(), alone.size());
            for (std::size_t i = 0; i < alone.size(); ++i)
                EXPECT_EQ(findings[i].message, alone[i].message);
        }
}

TEST(HtmlFlow, BreaksAndBlocksAtTheEdgesThroughStyleTags)
{
    struct Case {
        const char* html;
        bool begins;
        bool ends;
    };
    // Style tags and anchors at an edge are looked through, so the PRE inside B counts as a block
    // on both sides. Only the edges matter: IMG and BR end with a break, but not once Caption
    // follows, and the BR after Pick lies inside. Line ends do not hide a break: the BR after the
    // checkbox still counts with two of them behind it. An empty piece has no break at either
    // edge.
    const Case cases[] = {
        {"<B><PRE>\r\nx\r\n</PRE></B>\r\n", true, true},
        {"<H2><A NAME=\"a\">x</A></H2>\r\n", true, true},
        {"<H1><A HREF=\"x\">y</H1></A>\r\n", true, true},
        {"<IMG SRC=\"a\" ALIGN=TOP><BR>\r\n", false, true},
        {"<IMG SRC=\"a\" ALIGN=TOP><BR>Caption\r\n", false, false},
        {"Name:<INPUT TYPE=\"text\" NAME=\"n\" SIZE=1 MAXLENGTH=2>\r\n", false, false},
        {"Pick<BR>\r\n<SELECT NAME=\"l\" SIZE=1>\r\n<OPTION>a\r\n</SELECT>\r\n", false, false},
        {"\r\n<INPUT TYPE=\"checkbox\" NAME=\"c\" VALUE=\"a\">a<BR>\r\n\r\n", false, true},
        {"<P>\r\n", true, true},
        {"<UL>\r\n<LI>a\r\n</UL>\r\n", true, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        const HtmlFlow flow = htmlFlow(c.html);
        EXPECT_EQ(flow.beginsWithBreak, c.begins);
        EXPECT_EQ(flow.endsWithBreak, c.ends);
    }
}

} // namespace
} // namespace webloom
