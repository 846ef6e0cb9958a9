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
    EXPECT_EQ(compilePage(page, OutputVersion::Server),
              joined({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY>",
                      "<INPUT TYPE=\"reset\" VALUE=\"Clear\">", "<INPUT TYPE=\"submit\" VALUE=\"\">",
                      "</BODY>", "</HTML>"}));
}

TEST(HtmlCompiler, ObjectsInPageOrderAndUnknownKindsSkipped)
{
    PageRecord page;
    page.append({"#*(", "HRuling0"});
    page.append({"???", "Odd"});
    page.append({"#*%", "Paragrpah0"});
    EXPECT_EQ(compilePage(page, OutputVersion::Server),
              joined({"<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY>", "<HR>", "<P>", "</BODY>", "</HTML>"}));
}

TEST(HtmlCompiler, LongFormLineIsNotCut)
{
    PageRecord page;
    const std::string action = "https://example.com/" + std::string(300, 'a');
    page.append({"`~)", "SubmitBtn0", "Send", action});
    EXPECT_NE(compilePage(page, OutputVersion::Server).find("<FORM ACTION=\"" + action + "\" METHOD=POST>\r\n"),
              std::string::npos);
}

class WriteHtmlFileTest : public testing::Test {
protected:
    void SetUp() override
    {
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
    const std::string pagePath = (mFolder / "my.site.wbl").string();
    EXPECT_TRUE(writeHtmlFile(page, pagePath, OutputVersion::Local));
    const FileContents written = readWholeFile((mFolder / "my.site.htm").string());
    ASSERT_FALSE(written.error);
    EXPECT_EQ(written.bytes, compilePage(page, OutputVersion::Local));
}

TEST_F(WriteHtmlFileTest, FailureGivesTheReasonAndLeavesNoFile)
{
    const PageRecord page;
    const std::filesystem::path missing = mFolder / "missing";
    const WriteResult written = writeHtmlFile(page, (missing / "index.wbl").string(), OutputVersion::Server);
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().empty());
    EXPECT_TRUE(std::filesystem::is_empty(mFolder));
}

TEST_F(WriteHtmlFileTest, PageFileNamedLikeItsHtmlFileIsNotOverwritten)
{
    PageRecord page;
    const std::string pagePath = (mFolder / "index.htm").string();
    ASSERT_TRUE(writeFileAtomically(pagePath, "page file"));
    const WriteResult written = writeHtmlFile(page, pagePath, OutputVersion::Server);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error(), "The HTML file would replace the page file");
    EXPECT_EQ(readWholeFile(pagePath).bytes, "page file");
}

} // namespace
} // namespace webloom
