/*
 * Feeds single objects, given as their raw lines, to the writer of the upper-case form and
 * compares every line that comes out. No page is involved, so nothing here depends on neighbouring
 * objects or on a form. Each table case runs once for Server and once for Local output, which
 * differ only in the picture address they use. Two tests after the table build inputs too long or
 * too deep to spell out there.
 */
#include "core/html/objecthtml.h"

#include <gtest/gtest.h>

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

std::string html(const Lines& lines, OutputVersion version)
{
    THTMLObject object;
    // The lines are set directly, so a case can hold an object with too few lines, or none.
    object.Lines = lines;
    std::string out;
    appendObjectHtml(out, object, version);
    return out;
}

// The name doubles as the test name and must be unique and made of letters and digits.
struct ObjectCase {
    const char* name;
    Lines lines;
    std::vector<std::string> server;
    // Empty when Local output is the same as Server output.
    std::vector<std::string> local;
};

// Keeps failure messages to the case name instead of a dump of the struct's bytes.
void PrintTo(const ObjectCase& c, std::ostream* os) { *os << c.name; }

class ObjectHtmlTest : public testing::TestWithParam<ObjectCase> {};

TEST_P(ObjectHtmlTest, WritesTheKindsLines)
{
    const ObjectCase& c = GetParam();
    EXPECT_EQ(html(c.lines, OutputVersion::Server), joined(c.server));
    // An empty local list stands for "same as Server", so a case cannot expect lines from Server
    // output and none from Local.
    EXPECT_EQ(html(c.lines, OutputVersion::Local), joined(c.local.empty() ? c.server : c.local));
}

// Missing lines read as empty, and tags are matched by exact case, so "lab" writes nothing. Bullet
// and list items come in pairs of text and link, check box and radio items in pairs of text and
// state, where only "T" checks; list box items are single lines. Leading spaces set the level: in
// BulletLevels021 "  two" opens two more lists, " three" closes one, and the end closes the other
// two. An item of three spaces is an empty one at level 3. An unstyled check box group ends in an
// empty line, where closing style tags would stand.
const ObjectCase Cases[] = {
    {"TextUnchanged", {"!@#NFFF", "Text0", "a < b & c", "  indented", ""},
     {"<PRE>", "a < b & c", "  indented", "", "</PRE>"}, {}},
    {"TextStyled", {"!@#2TTT", "Text0", "hi"},
     {"<H2><B><I><U><PRE>", "hi", "</PRE></U></I></B></H2>"}, {}},
    {"TextWithoutLines", {"!@#NFFF", "Text0"}, {"<PRE>", "</PRE>"}, {}},
    {"TextShortHeader", {"!@#"}, {"<PRE>", "</PRE>"}, {}},

    {"PictureWithCaption", {"!#$1TFFM", "Picture0", "/home/user/logo.gif", "logo.gif", "Our logo"},
     {"<H1><B><IMG SRC=\"logo.gif\" ALIGN=MIDDLE><BR>Our logo</B></H1>"},
     {"<H1><B><IMG SRC=\"file:///home/user/logo.gif\" ALIGN=MIDDLE><BR>Our logo</B></H1>"}},
    {"PictureWithoutCaptionHasNoStyle", {"!#$1TTTB", "Picture0", "C:\\WEB\\A.GIF", "a.gif", ""},
     {"<IMG SRC=\"a.gif\" ALIGN=BOTTOM><BR>"},
     {"<IMG SRC=\"file:///C|/WEB/A.GIF\" ALIGN=BOTTOM><BR>"}},
    {"PictureEmptySource", {"!#$NFFFT", "Picture0", "", "", ""}, {"<IMG SRC=\"\" ALIGN=TOP><BR>"}, {}},
    {"PictureOtherAlignmentIsTop", {"!#$NFFFX", "Picture0", "a.gif", "a.gif", ""},
     {"<IMG SRC=\"a.gif\" ALIGN=TOP><BR>"}, {}},
    {"PictureMissingLines", {"!#$"}, {"<IMG SRC=\"\" ALIGN=TOP><BR>"}, {}},

    {"AnchorWithPicture", {"$%^NTFFT", "Anchor0", "C:\\WEB\\LOGO.GIF", "logo.gif", "page2.htm", "Next"},
     {"<B><A HREF=\"page2.htm\"><IMG SRC=\"logo.gif\" ALIGN=TOP>Next</B></A>"},
     {"<B><A HREF=\"page2.htm\"><IMG SRC=\"file:///C|/WEB/LOGO.GIF\" ALIGN=TOP>Next</B></A>"}},
    {"AnchorPictureOnlyForServer", {"$%^NFFFM", "Anchor0", "", "logo.gif", "x.htm", "Go"},
     {"<A HREF=\"x.htm\"><IMG SRC=\"logo.gif\" ALIGN=MIDDLE>Go</A>"}, {"<A HREF=\"x.htm\">Go</A>"}},
    {"AnchorPictureOnlyForLocal", {"$%^NFFFB", "Anchor0", "logo.gif", "", "x.htm", ""},
     {"<A HREF=\"x.htm\"></A>"}, {"<A HREF=\"x.htm\"><IMG SRC=\"logo.gif\" ALIGN=BOTTOM></A>"}},
    {"AnchorEmpty", {"$%^4TTTT", "Anchor0", "", "", "", ""}, {"<A HREF=\"\"></A>"}, {}},
    {"Jump", {"^$#NFTFT", "Jump0", "", "", "Top", "Back to top"},
     {"<I><A HREF=\"#Top\">Back to top</I></A>"}, {}},

    {"BulletLevels021", {"*%&NFFF", "Bullet0", "one", "", "  two", "two.htm", " three", ""},
     {"<UL>", "<LI>one", "<UL>", "<UL>", "<LI><A HREF=\"two.htm\">two</A>", "</UL>", "<LI>three", "</UL>", "</UL>"},
     {}},
    {"BulletWithoutItems", {"*%&NFFF", "Bullet0"}, {"<UL>", "</UL>"}, {}},
    {"BulletItemWithoutLinkLine", {"*%&NFFF", "Bullet0", "a"}, {"<UL>", "<LI>a", "</UL>"}, {}},
    {"BulletBlankItem", {"*%&NFFF", "Bullet0", "   ", ""}, {"<UL>", "<UL>", "<UL>", "<UL>", "<LI>",
     "</UL>", "</UL>", "</UL>", "</UL>"}, {}},
    {"EnumeratedStyled", {"*%@3FFT", "Enumerated0", "a", "x.htm", " b", ""},
     {"<H3><U>", "<OL>", "<LI><A HREF=\"x.htm\">a</A>", "<OL>", "<LI>b", "</OL>", "</OL>", "</U></H3>"}, {}},
    {"PlainList", {"LSTNFFF", "List0", "a", "", "  b", "b.htm", "c", ""},
     {"<UL>", "a<BR>", "<UL>", "<UL>", "<A HREF=\"b.htm\">b</A><BR>", "</UL>", "</UL>", "c<BR>", "</UL>"}, {}},

    {"NewParagraph", {"#*%", "Paragrpah0"}, {"<P>"}, {}},
    {"HorizontalRuling", {"#*(", "HRuling0"}, {"<HR>"}, {}},

    {"SingleLineEdit", {")(%NTFF", "Email", "Your mail:", "20", "40"},
     {"<B>Your mail:</B><INPUT TYPE=\"text\" NAME=\"Email\" SIZE=20 MAXLENGTH=40>"}, {}},
    {"SingleLineEditWithoutPrompt", {")(%1TFF", "SEdit0", "", "15", "15"},
     {"<INPUT TYPE=\"text\" NAME=\"SEdit0\" SIZE=15 MAXLENGTH=15>"}, {}},
    {"MultiLineEdit", {"()%NFFF", "Notes", "Notes:", "4", "15"},
     {"Notes:<TEXTAREA NAME=\"Notes\" ROWS=4 COLS=15></TEXTAREA>"}, {}},
    {"MultiLineEditMissingLines", {"()%"}, {"<TEXTAREA NAME=\"\" ROWS= COLS=></TEXTAREA>"}, {}},
    {"ListBox", {"$(!NFTF", "Colour", "Pick:", "3", "Red", "Green"},
     {"<I>Pick:</I><BR>", "<SELECT NAME=\"Colour\" SIZE=3>", "<OPTION>Red", "<OPTION>Green", "</SELECT>"}, {}},
    {"ListBoxWithoutItems", {"$(!NFFF", "ListBox0", "", "4"},
     {"<BR>", "<SELECT NAME=\"ListBox0\" SIZE=4>", "</SELECT>"}, {}},

    {"CheckBoxSideBySideNoPrompt", {"$)!NTFFH", "Extras", "", "a", "T", "b", "t"},
     {"", "<INPUT TYPE=\"checkbox\" NAME=\"Extras\" VALUE=\"a\" CHECKED>a",
      "<INPUT TYPE=\"checkbox\" NAME=\"Extras\" VALUE=\"b\">b", ""}, {}},
    {"CheckBoxMissingStateLine", {"$)!NFFFV", "C", "", "a"},
     {"<BR>", "<INPUT TYPE=\"checkbox\" NAME=\"C\" VALUE=\"a\">a<BR>", ""}, {}},
    {"CheckBoxMissingArrangementIsSideBySide", {"$)!NFFF", "C", "Pick", "a", "T"},
     {"Pick", "<INPUT TYPE=\"checkbox\" NAME=\"C\" VALUE=\"a\" CHECKED>a", ""}, {}},
    {"CheckBoxWithoutItems", {"$)!NFFFH", "CheckBox0", ""}, {"", ""}, {}},
    {"RadioBelowEachOther", {"%!~NTFFV", "Size", "Size:", "S", "F", "M", "T"},
     {"<B>Size:<BR>", "<INPUT TYPE=\"radio\" NAME=\"Size\" VALUE=\"S\">S<BR>",
      "<INPUT TYPE=\"radio\" NAME=\"Size\" VALUE=\"M\" CHECKED>M<BR>", "</B>"}, {}},

    {"Submit", {"`~)", "SubmitBtn0", "Send", "mailto:me@example.com"}, {"<INPUT TYPE=\"submit\" VALUE=\"Send\">"}, {}},
    {"Reset", {"`~(", "ResetBtn0", "Clear"}, {"<INPUT TYPE=\"reset\" VALUE=\"Clear\">"}, {}},
    {"Label", {"LABNFFF", "Top", "Welcome"}, {"<A NAME=\"Top\">Welcome</A>"}, {}},
    {"LabelStyledWithoutCaption", {"LAB2FFT", "Top", ""}, {"<H2><U><A NAME=\"Top\"></A></U></H2>"}, {}},
    {"LabelTagOnly", {"LAB"}, {"<A NAME=\"\"></A>"}, {}},

    {"UnknownTag", {"XYZNFFF", "Thing", "text"}, {}, {}},
    {"LowerCaseTag", {"lab", "Top", "x"}, {}, {}},
    {"NoLines", {}, {}, {}},
};

// The names are used as they are, with no replacing of characters, so a hyphen in one would be
// rejected.
INSTANTIATE_TEST_SUITE_P(Kinds, ObjectHtmlTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ObjectCase>& info) { return info.param.name; });

// The object opens one list and each of the 12 leading spaces opens another, so 13 lists have to
// be closed. Were the count capped at ten, both runs of tags would be shorter.
TEST(ObjectHtml, NestingBeyondTenLevelsCountsEverySpace)
{
    const std::string deep = std::string(12, ' ') + "deep";
    std::vector<std::string> expected{"<UL>"};
    expected.insert(expected.end(), 12, "<UL>");
    expected.push_back("<LI>deep");
    expected.insert(expected.end(), 13, "</UL>");
    EXPECT_EQ(html({"*%&NFFF", "Bullet0", deep, ""}, OutputVersion::Server), joined(expected));
}

// Two long parts meet in one output line, so neither a limit on a single field nor one on the
// finished line may cut the text.
TEST(ObjectHtml, LongLinesAreNotCut)
{
    const std::string target(300, 't');
    const std::string caption(300, 'c');
    // Both picture addresses are empty, so no image comes between the link tag and its caption.
    const std::string out = html({"$%^NTFFT", "Anchor0", "", "", target, caption}, OutputVersion::Server);
    EXPECT_EQ(out, "<B><A HREF=\"" + target + "\">" + caption + "</B></A>\r\n");

    // A list item builds its line from link and text as well: 250 characters each make more than
    // 500 together.
    const std::string item(250, 'i');
    const std::string link(250, 'l');
    EXPECT_EQ(html({"LSTNFFF", "List0", item, link}, OutputVersion::Server),
              joined({"<UL>", "<A HREF=\"" + link + "\">" + item + "</A><BR>", "</UL>"}));
}

} // namespace
} // namespace webloom
