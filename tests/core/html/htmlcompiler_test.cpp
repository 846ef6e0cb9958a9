/*
 * Checks the HTML that compilePage builds from an in-memory PageRecord, then the file that
 * writeHtmlFile puts on disk. A page is filled by appending objects, each a list of lines whose
 * first line decides what markup comes out, and the result is compared whole or searched for the
 * part that matters. The file tests run in a temporary folder and mostly take compilePage's own
 * result as the expected bytes, so the legacy markup is spelled out only in the compile tests.
 */
#include "core/html/htmlcompiler.h"

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace webloom {
namespace {

// The last line gets its CR LF too, so joined({"a", "b"}) is "a\r\nb\r\n" and an exact comparison
// fails on a bare LF or a missing final line end.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

TEST(HtmlCompiler, EmptyPageHasSevenLines)
{
    PageRecord page;
    // The tags in the title must come out as they went in; escaping them would fail the comparison
    // below.
    page.setTitle("My <b>page</b>");
    EXPECT_EQ(compilePage(page, OutputVersion::Server),
              joined({"<HTML>", "<HEAD>", "<TITLE>My <b>page</b></TITLE>", "</HEAD>", "<BODY>", "</BODY>", "</HTML>"}));
}

TEST(HtmlCompiler, EmptyTitle)
{
    const PageRecord page;
    EXPECT_EQ(compilePage(page, OutputVersion::Local),
              joined({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY>", "</BODY>", "</HTML>"}));
}

// One background and the body line it must give. The Server form uses serverLocation alone and the
// Local form picture alone; when the one it uses is empty, the plain <BODY> is expected even if
// the other is set.
struct BodyCase {
    const char* picture;
    const char* serverLocation;
    OutputVersion version;
    const char* bodyLine;
};

class BodyLineTest : public testing::TestWithParam<BodyCase> {};

TEST_P(BodyLineTest, UsesTheBackgroundOfTheOutput)
{
    PageRecord page;
    page.setBackground(GetParam().picture, GetParam().serverLocation);
    const std::string out = compilePage(page, GetParam().version);
    // Searching with both neighbouring lines proves that the body line stands right after the head
    // and that nothing follows it in the body.
    EXPECT_NE(out.find("</HEAD>\r\n" + std::string(GetParam().bodyLine) + "\r\n</BODY>\r\n"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, BodyLineTest, testing::Values(
    BodyCase{"/home/user/bg.gif", "bg.gif", OutputVersion::Server, "<BODY BACKGROUND=\"bg.gif\">"},
    BodyCase{"/home/user/bg.gif", "", OutputVersion::Server, "<BODY>"},
    BodyCase{"/home/user/bg.gif", "bg.gif", OutputVersion::Local, "<BODY BACKGROUND=\"file:///home/user/bg.gif\">"},
    BodyCase{"C:\\WEB\\BG.GIF", "", OutputVersion::Local, "<BODY BACKGROUND=\"file:///C|/WEB/BG.GIF\">"},
    BodyCase{"bg.gif", "", OutputVersion::Local, "<BODY BACKGROUND=\"bg.gif\">"},
    BodyCase{"", "bg.gif", OutputVersion::Local, "<BODY>"}));

TEST(HtmlCompiler, FirstSubmitButtonsActionMakesTheForm)
{
    PageRecord page;
    // The field stands before both buttons but must land inside the form, so the action has to be
    // known before the first object is written.
    page.append({")(%NFFF", "Name", "", "15", "15"});
    page.append({"`~)", "SubmitBtn0", "Send", "/cgi-bin/first"});
    page.append({"`~)", "SubmitBtn1", "Again", "/cgi-bin/second"});
    EXPECT_EQ(formAction(page), "/cgi-bin/first");
    EXPECT_EQ(compilePage(page, OutputVersion::Server),
              joined({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY>",
                      "<FORM ACTION=\"/cgi-bin/first\" METHOD=POST>",
                      "<INPUT TYPE=\"text\" NAME=\"Name\" SIZE=15 MAXLENGTH=15>",
                      "<INPUT TYPE=\"submit\" VALUE=\"Send\">", "<INPUT TYPE=\"submit\" VALUE=\"Again\">",
                      "</FORM>", "</BODY>", "</HTML>"}));
}

// The first submit button decides even when its action is empty: the search must not go on to the
// second button's action.
TEST(HtmlCompiler, EmptyActionOfTheFirstSubmitButtonGivesNoForm)
{
    PageRecord page;
    page.append({"`~)", "SubmitBtn0", "Send", ""});
    page.append({"`~)", "SubmitBtn1", "Again", "/cgi-bin/second"});
    EXPECT_EQ(formAction(page), "");
    EXPECT_EQ(compilePage(page, OutputVersion::Server).find("FORM"), std::string::npos);
}

TEST(HtmlCompiler, FieldsWithoutSubmitButtonAreWrittenOutsideAForm)
{
    PageRecord page;
    page.append({"`~(", "ResetBtn0", "Clear"});
    page.append({"`~)"}); // a short submit button: no action line
    EXPECT_EQ(formAction(page), "");
    // The submit button has no caption line either, and still gives an INPUT with an empty VALUE:
    // absent lines count as empty text.
    EXPECT_EQ(compilePage(page, OutputVersion::Server),
              joined({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY>",
                      "<INPUT TYPE=\"reset\" VALUE=\"Clear\">", "<INPUT TYPE=\"submit\" VALUE=\"\">",
                      "</BODY>", "</HTML>"}));
}

TEST(HtmlCompiler, ObjectsInPageOrderAndUnknownKindsSkipped)
{
    PageRecord page;
    page.append({"#*(", "HRuling0"});
    // Standing between two known objects, the unknown one shows that skipping neither ends the
    // output nor leaves a blank line.
    page.append({"???", "Odd"});
    page.append({"#*%", "Paragrpah0"});
    EXPECT_EQ(compilePage(page, OutputVersion::Server),
              joined({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY>", "<HR>", "<P>", "</BODY>", "</HTML>"}));
}

TEST(HtmlCompiler, LongFormLineIsNotCut)
{
    PageRecord page;
    // 20 characters of address and 300 letters make an action of 320, more than a 256-byte line
    // buffer would hold.
    const std::string action = "https://example.com/" + std::string(300, 'a');
    page.append({"`~)", "SubmitBtn0", "Send", action});
    EXPECT_NE(compilePage(page, OutputVersion::Server).find("<FORM ACTION=\"" + action + "\" METHOD=POST>\r\n"),
              std::string::npos);
}

class WriteHtmlFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the six X's, so it needs a writable string,
        // and mFolder can be set only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "webloom-html-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    std::filesystem::path mFolder;
};

TEST_F(WriteHtmlFileTest, WritesBesideThePageFile)
{
    PageRecord page;
    page.setTitle("Home");
    page.append({"LABNFFF", "Top", "Welcome"});
    // Only the last extension gives way: my.site.wbl becomes my.site.htm, not my.htm.
    const std::string pagePath = (mFolder / "my.site.wbl").string();
    EXPECT_TRUE(writeHtmlFile(page, pagePath, OutputVersion::Local));
    const FileContents written = readWholeFile((mFolder / "my.site.htm").string());
    ASSERT_FALSE(written.error);
    EXPECT_EQ(written.bytes, compilePage(page, OutputVersion::Local));
}

// The HTML5 form names the site icon only when the page's folder holds one,
// so the browser never asks for an icon that is not there.
TEST_F(WriteHtmlFileTest, Html5NamesTheSiteIconBesideThePageOnly)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;   // made in the page's folder
        std::vector<std::string> folders; // likewise
        const char* link;                 // the head's icon line, empty for none
    };
    const Case cases[] = {
        {"no icon", {"logo.gif"}, {}, ""},
        {"an .ico", {"favicon.ico"}, {}, "<link rel=\"icon\" href=\"favicon.ico\">\r\n"},
        {"an .svg alone", {"favicon.svg"}, {}, "<link rel=\"icon\" href=\"favicon.svg\">\r\n"},
        {".ico before .png before .svg", {"favicon.svg", "favicon.png", "favicon.ico"}, {},
         "<link rel=\"icon\" href=\"favicon.ico\">\r\n"},
        {".png before .svg", {"favicon.svg", "favicon.png"}, {}, "<link rel=\"icon\" href=\"favicon.png\">\r\n"},
        {"a folder of the name is no icon", {}, {"favicon.ico"}, ""},
        {"another case is another file", {"FAVICON.ICO"}, {}, ""},
    };
    PageRecord page;
    page.setTitle("Home");
    // No icon is set here; writeHtmlFile has to find it from the folder of the page path it is
    // given.
    HtmlOutput html5(OutputVersion::Local);
    html5.html5 = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a folder of its own, so one case's icons can't be found by the next. The
        // case names therefore have to differ and be usable as folder names.
        const std::filesystem::path folder = mFolder / c.name;
        std::filesystem::create_directory(folder);
        for (const std::string& file : c.files)
            ASSERT_TRUE(writeFileAtomically((folder / file).string(), "icon"));
        for (const std::string& sub : c.folders)
            std::filesystem::create_directory(folder / sub);
        const std::string pagePath = (folder / "index.wbl").string();

        ASSERT_TRUE(writeHtmlFile(page, pagePath, html5));
        const std::string written = readWholeFile((folder / "index.htm").string()).bytes;
        const std::string title = "<title>Home</title>\r\n";
        // The icon line must follow the title line directly. That line is 21 characters with its
        // CR LF, so a title found at 30 puts the link at 51.
        const std::size_t afterTitle = written.find(title) + title.size();
        EXPECT_EQ(written.find("<link rel=\"icon\""), std::string(c.link).empty() ? std::string::npos : afterTitle);
        if (!std::string(c.link).empty()) {
            // The position alone doesn't tell which icon was named, so the whole line is compared.
            EXPECT_EQ(written.substr(afterTitle, std::string(c.link).size()), c.link);
        }

        // This writes over the same index.htm, so the HTML5 text must have been read before. The
        // expected text comes from the page alone, so an icon in the folder must not change it.
        ASSERT_TRUE(writeHtmlFile(page, pagePath, OutputVersion::Local));
        EXPECT_EQ(readWholeFile((folder / "index.htm").string()).bytes, compilePage(page, OutputVersion::Local))
            << "the legacy form stays as it was";
    }
    EXPECT_TRUE(outputForPage(html5, "").siteIcon.empty()) << "an untitled page has no folder";
}

TEST_F(WriteHtmlFileTest, FailureGivesTheReasonAndLeavesNoFile)
{
    const PageRecord page;
    const std::filesystem::path missing = mFolder / "missing";
    const WriteResult written = writeHtmlFile(page, (missing / "index.wbl").string(), OutputVersion::Server);
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().empty());
    // An empty folder also rules out a leftover temporary file and a "missing" folder made on the
    // way.
    EXPECT_TRUE(std::filesystem::is_empty(mFolder));
}

TEST_F(WriteHtmlFileTest, PageFileNamedLikeItsHtmlFileIsNotOverwritten)
{
    PageRecord page;
    // With .htm as the page's own extension, the HTML path comes out equal to the page path. The
    // refusal has to come before anything is written, which the last check proves by reading the
    // page file's bytes back.
    const std::string pagePath = (mFolder / "index.htm").string();
    ASSERT_TRUE(writeFileAtomically(pagePath, "page file"));
    const WriteResult written = writeHtmlFile(page, pagePath, OutputVersion::Server);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error(), "The HTML file would replace the page file");
    EXPECT_EQ(readWholeFile(pagePath).bytes, "page file");
}

} // namespace
} // namespace webloom
