#include "core/editing/propertylines.h"

#include "core/model/objectkinds.h"

#include <gtest/gtest.h>

using namespace webloom;

namespace {

ObjectFields styled()
{
    ObjectFields f;
    f.name = "Obj";
    f.heading = "2";
    f.bold = true;
    f.underline = true;
    return f;
}

struct LayoutCase {
    const char* label;
    int kind;
    ObjectFields fields;
    Lines expected;
};

std::vector<LayoutCase> layoutCases()
{
    std::vector<LayoutCase> cases;
    ObjectFields f = styled();
    f.text = {"first", "  second "};
    cases.push_back({"Text", KindText, f, {"!@#2TFT", "Obj", "first", "  second "}});

    cases.push_back({"EmptyText", KindText, styled(), {"!@#2TFT", "Obj"}});

    f = styled();
    f.alignment = 'M';
    f.picture = "/pics/Logo.gif";
    f.serverLocation = "logo.gif";
    f.caption = "  keeps blanks";
    cases.push_back({"Picture", KindPicture, f, {"!#$2TFTM", "Obj", "/pics/Logo.gif", "logo.gif", "  keeps blanks"}});

    f.alignment = 'B';
    f.target = " page2.htm";
    cases.push_back({"Anchor", KindAnchor, f,
                     {"$%^2TFTB", "Obj", "/pics/Logo.gif", "logo.gif", " page2.htm", "keeps blanks"}});
    f.alignment = 'T';
    f.target = "Label0";
    cases.push_back({"Jump", KindJump, f, {"^$#2TFTT", "Obj", "/pics/Logo.gif", "logo.gif", "Label0", "keeps blanks"}});

    f = styled();
    f.items = {{"Home", "index.htm"}, {"  Sub", ""}};
    cases.push_back({"Bullet", KindBulletList, f, {"*%&2TFT", "Obj", "Home", "index.htm", "  Sub", ""}});
    cases.push_back({"Enumerated", KindEnumeratedList, f, {"*%@2TFT", "Obj", "Home", "index.htm", "  Sub", ""}});
    cases.push_back({"List", KindList, f, {"LST2TFT", "Obj", "Home", "index.htm", "  Sub", ""}});
    cases.push_back({"EmptyList", KindList, styled(), {"LST2TFT", "Obj"}});

    f = styled();
    cases.push_back({"Paragraph", KindNewParagraph, f, {"#*%", "Obj"}});
    cases.push_back({"Ruling", KindHorizontalRuling, f, {"#*(", "Obj"}});

    f = styled();
    f.prompt = "   Your name: ";
    f.number1 = " 20";
    f.number2 = "40";
    cases.push_back({"SEdit", KindSingleLineEdit, f, {")(%2TFT", "Obj", "Your name: ", " 20", "40"}});
    cases.push_back({"MEdit", KindMultiLineEdit, f, {"()%2TFT", "Obj", "Your name: ", " 20", "40"}});
    f.items = {{" One", ""}, {"Two", ""}};
    cases.push_back({"ListBox", KindListBox, f, {"$(!2TFT", "Obj", "Your name: ", " 20", " One", "Two"}});

    f = styled();
    f.arrangement = 'V';
    f.prompt = " Pick";
    f.items = {{" Red", "T"}, {"Blue", "F"}};
    cases.push_back({"CheckBox", KindCheckBox, f, {"$)!2TFTV", "Obj", "Pick", " Red", "T", "Blue", "F"}});
    f.arrangement = 'H';
    cases.push_back({"RadioButton", KindRadioButton, f, {"%!~2TFTH", "Obj", "Pick", " Red", "T", "Blue", "F"}});
    f.items.clear();
    cases.push_back({"EmptyCheckBox", KindCheckBox, f, {"$)!2TFTH", "Obj", "Pick"}});

    f = styled();
    f.caption = "   Send";
    f.target = " /cgi-bin/mail";
    cases.push_back({"Submit", KindSubmitButton, f, {"`~)", "Obj", "Send", " /cgi-bin/mail"}});
    cases.push_back({"Reset", KindResetButton, f, {"`~(", "Obj", "Send"}});

    f = styled();
    f.name = "  Top ";
    f.caption = "  Top of page";
    cases.push_back({"Label", KindLabel, f, {"LAB2TFT", "Top ", "  Top of page"}});

    f = styled();
    f.caption = "     ";
    cases.push_back({"BlankCaption", KindResetButton, f, {"`~(", "Obj", ""}});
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
    for (const LayoutCase& c : layoutCases()) {
        const ObjectFields read = fieldsFromLines(c.kind, c.expected);
        EXPECT_EQ(buildLines(c.kind, read), c.expected) << c.label;
    }
}

TEST(PropertyLines, DefaultsAtCreation)
{
    PageRecord page;
    EXPECT_EQ(buildLines(KindText, defaultFields(KindText, page)), (Lines{"!@#NFFF", "Text0"}));
    EXPECT_EQ(buildLines(KindPicture, defaultFields(KindPicture, page)),
              (Lines{"!#$NFFFT", "Picture0", "", "", ""}));
    EXPECT_EQ(buildLines(KindSingleLineEdit, defaultFields(KindSingleLineEdit, page)),
              (Lines{")(%NFFF", "SEdit0", "", "15", "15"}));
    EXPECT_EQ(buildLines(KindMultiLineEdit, defaultFields(KindMultiLineEdit, page)),
              (Lines{"()%NFFF", "MEdit0", "", "4", "15"}));
    EXPECT_EQ(buildLines(KindListBox, defaultFields(KindListBox, page)), (Lines{"$(!NFFF", "ListBox0", "", "4"}));
    EXPECT_EQ(buildLines(KindRadioButton, defaultFields(KindRadioButton, page)),
              (Lines{"%!~NFFFH", "RadioBtn0", ""}));
    EXPECT_EQ(buildLines(KindHorizontalRuling, defaultFields(KindHorizontalRuling, page)),
              (Lines{"#*(", "HRuling0"}));
    EXPECT_EQ(buildLines(KindSubmitButton, defaultFields(KindSubmitButton, page)),
              (Lines{"`~)", "SubmitBtn0", "", ""}));
}

TEST(PropertyLines, HeaderCharactersReadForTheDialog)
{
    const ObjectFields f = fieldsFromLines(KindAnchor, {"$%^4FTFM", "A"});
    EXPECT_EQ(f.heading, "4");
    EXPECT_FALSE(f.bold);
    EXPECT_TRUE(f.italic);
    EXPECT_FALSE(f.underline);
    EXPECT_EQ(f.alignment, 'M');
    EXPECT_EQ(fieldsFromLines(KindCheckBox, {"$)!NFFFV", "C"}).arrangement, 'V');
    // Unknown letters leave the defaults; style letters other than T read as up.
    const ObjectFields odd = fieldsFromLines(KindPicture, {"!#$NxTyQ", "P"});
    EXPECT_EQ(odd.alignment, 'T');
    EXPECT_FALSE(odd.bold);
    EXPECT_TRUE(odd.italic);
    EXPECT_EQ(fieldsFromLines(KindRadioButton, {"%!~NFFFZ", "R"}).arrangement, 'H');
}

TEST(PropertyLines, UnknownHeadingIsKeptSoTheFlagsDoNotShift)
{
    const ObjectFields f = fieldsFromLines(KindText, {"!@#XTFF", "T"});
    EXPECT_EQ(f.heading, "X");
    EXPECT_EQ(buildLines(KindText, f)[0], "!@#XTFF");
    // A header cut short gets the default heading and all its flags.
    EXPECT_EQ(buildLines(KindText, fieldsFromLines(KindText, {"!@#"}))[0], "!@#NFFF");
}

TEST(PropertyLines, ShortObjectsReadMissingLinesAsEmpty)
{
    const ObjectFields f = fieldsFromLines(KindSingleLineEdit, {")(%NFFF"});
    EXPECT_EQ(f.name, "");
    EXPECT_EQ(f.number1, "");
    EXPECT_EQ(buildLines(KindSingleLineEdit, f), (Lines{")(%NFFF", "", "", "", ""}));
    EXPECT_TRUE(fieldsFromLines(KindText, {}).text.empty());
}

TEST(PropertyLines, OddItemLinesReadAsALastItemWithoutItsSecondValue)
{
    EXPECT_EQ(fieldsFromLines(KindBulletList, {"*%&NFFF", "B", "One", "a.htm", "Two"}).items,
              (std::vector<ObjectItem>{{"One", "a.htm"}, {"Two", ""}}));
    EXPECT_EQ(fieldsFromLines(KindCheckBox, {"$)!NFFFH", "C", "", "Red"}).items,
              (std::vector<ObjectItem>{{"Red", "F"}}));
}

TEST(PropertyLines, SubmitAndResetKeepTheirName)
{
    ObjectFields f = fieldsFromLines(KindSubmitButton, {"`~)", "SubmitBtn3", "Go", "/x"});
    f.caption = " Send";
    EXPECT_EQ(buildLines(KindSubmitButton, f), (Lines{"`~)", "SubmitBtn3", "Send", "/x"}));
}
