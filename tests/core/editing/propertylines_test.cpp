/*
 * Checks the translation between the fields a dialog edits and the lines an object is stored as.
 * buildLines turns fields into lines and fieldsFromLines reads them back. One table of cases
 * serves both directions: the first test builds its lines from the fields, the second reads those
 * lines and builds them again. The remaining tests cover defaults on an empty page and input that
 * is short, odd or unknown, where the position of each character and line has to hold.
 */
#include "core/editing/propertylines.h"

#include "core/model/objectkinds.h"

#include <gtest/gtest.h>

using namespace webloom;

namespace {

// The common start of most cases. Heading 2 with bold and underline set and italic not set gives
// the header characters "2TFT" after the three that mark the kind.
ObjectFields styled()
{
    ObjectFields f;
    f.name = "Obj";
    f.heading = "2";
    f.bold = true;
    f.underline = true;
    return f;
}

// One kind with its fields and the exact lines they must give. The label is printed on failure,
// since the loops run all cases in one test.
struct LayoutCase {
    const char* label;
    Kind kind;
    ObjectFields fields;
    Lines expected;
};

// The variable f is reused from case to case, so a case also carries the fields set for earlier
// ones until f is set to styled() again. Moving a case can therefore change its input.
std::vector<LayoutCase> layoutCases()
{
    std::vector<LayoutCase> cases;
    ObjectFields f = styled();
    f.text = {"first", "  second "};
    cases.push_back({"Text", Kind::Text, f, {"!@#2TFT", "Obj", "first", "  second "}});

    // Without text there is no line after the name, not even an empty one.
    cases.push_back({"EmptyText", Kind::Text, styled(), {"!@#2TFT", "Obj"}});

    f = styled();
    // The alignment is the last header character, after the three style flags.
    f.alignment = 'M';
    f.picture = "/pics/Logo.gif";
    f.serverLocation = "logo.gif";
    f.caption = "  keeps blanks";
    cases.push_back({"Picture", Kind::Picture, f, {"!#$2TFTM", "Obj", "/pics/Logo.gif", "logo.gif", "  keeps blanks"}});
    ObjectFields described = f;
    // A screen text adds a sixth line, kept with its leading blank. The picture above has none and
    // ends at the caption.
    described.screenText = " A red door";
    cases.push_back({"PictureWithScreenText", Kind::Picture, described,
                     {"!#$2TFTM", "Obj", "/pics/Logo.gif", "logo.gif", "  keeps blanks", " A red door"}});
    // The screen text is still set here but is written as an empty line. That line holds its
    // place, so that the closing T stays the seventh line.
    ObjectFields decorative = described;
    decorative.decorative = true; // what says nothing keeps no text
    cases.push_back({"DecorativePicture", Kind::Picture, decorative,
                     {"!#$2TFTM", "Obj", "/pics/Logo.gif", "logo.gif", "  keeps blanks", "", "T"}});

    f.alignment = 'B';
    // An anchor keeps the blank before its target but drops those before its caption, although a
    // picture keeps the same caption whole.
    f.target = " page2.htm";
    cases.push_back({"Anchor", Kind::Anchor, f,
                     {"$%^2TFTB", "Obj", "/pics/Logo.gif", "logo.gif", " page2.htm", "keeps blanks"}});
    f.alignment = 'T';
    f.target = "Label0";
    cases.push_back({"Jump", Kind::Jump, f, {"^$#2TFTT", "Obj", "/pics/Logo.gif", "logo.gif", "Label0", "keeps blanks"}});

    f = styled();
    // Each item takes two lines, the text and then its target. The second item has no target and
    // still writes an empty line, so that the pairs stay in step.
    f.items = {{"Home", "index.htm"}, {"  Sub", ""}};
    cases.push_back({"Bullet", Kind::BulletList, f, {"*%&2TFT", "Obj", "Home", "index.htm", "  Sub", ""}});
    cases.push_back({"Enumerated", Kind::EnumeratedList, f, {"*%@2TFT", "Obj", "Home", "index.htm", "  Sub", ""}});
    cases.push_back({"List", Kind::List, f, {"LST2TFT", "Obj", "Home", "index.htm", "  Sub", ""}});
    cases.push_back({"EmptyList", Kind::List, styled(), {"LST2TFT", "Obj"}});

    // These two kinds store no style: the fields are set as before, yet the header is just the
    // three characters of the kind.
    f = styled();
    cases.push_back({"Paragraph", Kind::NewParagraph, f, {"#*%", "Obj"}});
    cases.push_back({"Ruling", Kind::HorizontalRuling, f, {"#*(", "Obj"}});

    f = styled();
    // Blanks before the prompt are dropped and the one after it stays. The numbers are written as
    // typed, blank included.
    f.prompt = "   Your name: ";
    f.number1 = " 20";
    f.number2 = "40";
    cases.push_back({"SEdit", Kind::SingleLineEdit, f, {")(%2TFT", "Obj", "Your name: ", " 20", "40"}});
    cases.push_back({"MEdit", Kind::MultiLineEdit, f, {"()%2TFT", "Obj", "Your name: ", " 20", "40"}});
    // A list box writes one number, so the "40" left over from the edit cases does not appear. Its
    // items take one line each, without a second value.
    f.items = {{" One", ""}, {"Two", ""}};
    cases.push_back({"ListBox", Kind::ListBox, f, {"$(!2TFT", "Obj", "Your name: ", " 20", " One", "Two"}});

    f = styled();
    // The arrangement takes the last place in the header, where pictures have their alignment.
    // Each item's second line is a T or F.
    f.arrangement = 'V';
    f.prompt = " Pick";
    f.items = {{" Red", "T"}, {"Blue", "F"}};
    cases.push_back({"CheckBox", Kind::CheckBox, f, {"$)!2TFTV", "Obj", "Pick", " Red", "T", "Blue", "F"}});
    f.arrangement = 'H';
    cases.push_back({"RadioButton", Kind::RadioButton, f, {"%!~2TFTH", "Obj", "Pick", " Red", "T", "Blue", "F"}});
    f.items.clear();
    cases.push_back({"EmptyCheckBox", Kind::CheckBox, f, {"$)!2TFTH", "Obj", "Pick"}});

    f = styled();
    // Submit writes the caption without its leading blanks, then the target as typed. Reset has
    // the same fields but writes no target line.
    f.caption = "   Send";
    f.target = " /cgi-bin/mail";
    cases.push_back({"Submit", Kind::SubmitButton, f, {"`~)", "Obj", "Send", " /cgi-bin/mail"}});
    cases.push_back({"Reset", Kind::ResetButton, f, {"`~(", "Obj", "Send"}});

    f = styled();
    // A name loses its leading blanks and keeps the trailing one. A label's caption keeps its
    // blanks, unlike a button's.
    f.name = "  Top ";
    f.caption = "  Top of page";
    cases.push_back({"Label", Kind::Label, f, {"LAB2TFT", "Top ", "  Top of page"}});

    f = styled();
    // A caption of blanks alone becomes an empty line; the line itself is still written.
    f.caption = "     ";
    cases.push_back({"BlankCaption", Kind::ResetButton, f, {"`~(", "Obj", ""}});
    return cases;
}

} // namespace

TEST(PropertyLines, EveryKindsLayoutExactly)
{
    for (const LayoutCase& c : layoutCases())
        EXPECT_EQ(buildLines(c.kind, c.fields), c.expected) << c.label;
}

TEST(PropertyLines, ReadingBackAndRebuildingGivesTheSameLines)
{
    // Lines are compared rather than fields, because building drops some of what the fields held,
    // such as leading blanks or the style of a paragraph. What has been written once must come
    // back unchanged.
    for (const LayoutCase& c : layoutCases()) {
        const ObjectFields read = fieldsFromLines(c.kind, c.expected);
        EXPECT_EQ(buildLines(c.kind, read), c.expected) << c.label;
    }
}

TEST(PropertyLines, DefaultsAtCreation)
{
    // The page stays empty throughout, since nothing is placed on it, so each default name ends in
    // 0.
    PageRecord page;
    EXPECT_EQ(buildLines(Kind::Text, defaultFields(Kind::Text, page)), (Lines{"!@#NFFF", "Text0"}));
    EXPECT_EQ(buildLines(Kind::Picture, defaultFields(Kind::Picture, page)),
              (Lines{"!#$NFFFT", "Picture0", "", "", ""}));
    EXPECT_EQ(buildLines(Kind::SingleLineEdit, defaultFields(Kind::SingleLineEdit, page)),
              (Lines{")(%NFFF", "SEdit0", "", "15", "15"}));
    EXPECT_EQ(buildLines(Kind::MultiLineEdit, defaultFields(Kind::MultiLineEdit, page)),
              (Lines{"()%NFFF", "MEdit0", "", "4", "15"}));
    EXPECT_EQ(buildLines(Kind::ListBox, defaultFields(Kind::ListBox, page)), (Lines{"$(!NFFF", "ListBox0", "", "4"}));
    EXPECT_EQ(buildLines(Kind::RadioButton, defaultFields(Kind::RadioButton, page)),
              (Lines{"%!~NFFFH", "RadioBtn0", ""}));
    EXPECT_EQ(buildLines(Kind::HorizontalRuling, defaultFields(Kind::HorizontalRuling, page)),
              (Lines{"#*(", "HRuling0"}));
    EXPECT_EQ(buildLines(Kind::SubmitButton, defaultFields(Kind::SubmitButton, page)),
              (Lines{"`~)", "SubmitBtn0", "", ""}));
}

TEST(PropertyLines, HeaderCharactersReadForTheDialog)
{
    // Read by position after the kind: 4 is the heading, F, T and F are bold, italic and
    // underline, and M is the alignment.
    const ObjectFields f = fieldsFromLines(Kind::Anchor, {"$%^4FTFM", "A"});
    EXPECT_EQ(f.heading, "4");
    EXPECT_FALSE(f.bold);
    EXPECT_TRUE(f.italic);
    EXPECT_FALSE(f.underline);
    EXPECT_EQ(f.alignment, 'M');
    EXPECT_EQ(fieldsFromLines(Kind::CheckBox, {"$)!NFFFV", "C"}).arrangement, 'V');
    // Unknown letters leave the defaults; style letters other than T read as up.
    const ObjectFields odd = fieldsFromLines(Kind::Picture, {"!#$NxTyQ", "P"});
    // Q is no alignment, so the default T stays. The x in the bold place reads as not set, and the
    // T after it still counts as italic.
    EXPECT_EQ(odd.alignment, 'T');
    EXPECT_FALSE(odd.bold);
    EXPECT_TRUE(odd.italic);
    EXPECT_EQ(fieldsFromLines(Kind::RadioButton, {"%!~NFFFZ", "R"}).arrangement, 'H');
}

TEST(PropertyLines, UnknownHeadingIsKeptSoTheFlagsDoNotShift)
{
    // X is taken as the heading although it is none, so the T after it stays in the bold place.
    // Skipping it would move each flag one place.
    const ObjectFields f = fieldsFromLines(Kind::Text, {"!@#XTFF", "T"});
    EXPECT_EQ(f.heading, "X");
    EXPECT_EQ(buildLines(Kind::Text, f)[0], "!@#XTFF");
    // A header cut short gets the default heading and all its flags.
    EXPECT_EQ(buildLines(Kind::Text, fieldsFromLines(Kind::Text, {"!@#"}))[0], "!@#NFFF");
}

TEST(PropertyLines, ShortObjectsReadMissingLinesAsEmpty)
{
    // The header is the only line. The missing ones read as empty and do not get the creation
    // defaults: number1 is "" and not "15". Building then writes all five lines.
    const ObjectFields f = fieldsFromLines(Kind::SingleLineEdit, {")(%NFFF"});
    EXPECT_EQ(f.name, "");
    EXPECT_EQ(f.number1, "");
    EXPECT_EQ(buildLines(Kind::SingleLineEdit, f), (Lines{")(%NFFF", "", "", "", ""}));
    EXPECT_TRUE(fieldsFromLines(Kind::Text, {}).text.empty());
}

TEST(PropertyLines, OddItemLinesReadAsALastItemWithoutItsSecondValue)
{
    // Three item lines make one full pair and a last item with an empty target. For a check box
    // the missing second value reads as F instead of empty.
    EXPECT_EQ(fieldsFromLines(Kind::BulletList, {"*%&NFFF", "B", "One", "a.htm", "Two"}).items,
              (std::vector<ObjectItem>{{"One", "a.htm"}, {"Two", ""}}));
    EXPECT_EQ(fieldsFromLines(Kind::CheckBox, {"$)!NFFFH", "C", "", "Red"}).items,
              (std::vector<ObjectItem>{{"Red", "F"}}));
}

TEST(PropertyLines, SubmitAndResetKeepTheirName)
{
    // Only the caption changes between reading and building, so the name and target must pass
    // through the fields untouched.
    ObjectFields f = fieldsFromLines(Kind::SubmitButton, {"`~)", "SubmitBtn3", "Go", "/x"});
    f.caption = " Send";
    EXPECT_EQ(buildLines(Kind::SubmitButton, f), (Lines{"`~)", "SubmitBtn3", "Send", "/x"}));
}
