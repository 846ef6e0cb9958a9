/*
 * Checks the validation of an object's name, numbers and tabs before they are accepted. A check
 * returns nullopt on success, or a CheckFailure with the field at fault and the exact message.
 * checkFields tests the numbers before the name and stops at the first failure, so the tests with
 * several bad fields pin that order. The name tests run against a small page, because a name is
 * refused when another object there already uses it.
 */
#include "core/editing/fieldchecks.h"

#include "core/model/objectkinds.h"

#include <gtest/gtest.h>

using namespace webloom;

namespace {

class NameCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first line of an object marks its kind and the second holds its name, which is what
        // checkName compares.
        page.append({"!@#NFFF", "Text1"});
        page.append({"LAB" "NFFF", "\xC3\x84pfel"}); // Äpfel
    }
    PageRecord page;
};

ObjectFields numbers(const char* first, const char* second)
{
    ObjectFields f;
    f.name = "Field";
    f.number1 = first;
    f.number2 = second;
    return f;
}

} // namespace

TEST_F(NameCheck, EmptyNameIsRefusedOneSpaceIsAccepted)
{
    // The last argument is the name the edited object already has; it is empty for a new object.
    EXPECT_EQ(checkName(Kind::Text, "", &page, ""),
              (CheckFailure{CheckedField::Name, "Name property must be filled out!"}));
    EXPECT_EQ(checkName(Kind::Text, " ", &page, ""), std::nullopt);
}

TEST_F(NameCheck, NameInUseInAnotherCaseIsRefusedAsTyped)
{
    EXPECT_EQ(checkName(Kind::Text, "text1", &page, ""),
              (CheckFailure{CheckedField::Name, "Object named text1 already exists!"}));
    EXPECT_EQ(checkName(Kind::Label, "TEXT1", &page, ""),
              (CheckFailure{CheckedField::Name, "Label named TEXT1 already exists!"}));
}

TEST_F(NameCheck, ALabelNameIsCheckedAlsoAsItIsStored)
{
    // Leading blanks are dropped when a label is stored, so "  text1" collides with Text1. The
    // message still quotes the typed form, which is why three spaces follow "named".
    EXPECT_EQ(checkName(Kind::Label, "  text1", &page, ""),
              (CheckFailure{CheckedField::Name, "Label named   text1 already exists!"}));
    // Three blanks are stored as an empty name, so the label fails where a Text object named with
    // one space passes.
    EXPECT_EQ(checkName(Kind::Label, "   ", &page, ""),
              (CheckFailure{CheckedField::Name, "Name property must be filled out!"}));
    EXPECT_EQ(checkName(Kind::Label, "  Text1", &page, "Text1"), std::nullopt);
    EXPECT_EQ(checkName(Kind::Label, "  top", &page, ""), std::nullopt);
}

TEST_F(NameCheck, OnlyAsciiLettersAreFolded)
{
    // The first letters differ in their second UTF-8 byte, A4 against 84, and are not folded, so
    // the names differ. In the next line those bytes are equal and only PFEL needs folding.
    EXPECT_EQ(checkName(Kind::Text, "\xC3\xA4pfel", &page, ""), std::nullopt); // äpfel
    EXPECT_NE(checkName(Kind::Text, "\xC3\x84PFEL", &page, ""), std::nullopt); // ÄPFEL
}

TEST_F(NameCheck, EditedObjectMayKeepItsNameInAnyCase)
{
    EXPECT_EQ(checkName(Kind::Text, "Text1", &page, "Text1"), std::nullopt);
    EXPECT_EQ(checkName(Kind::Text, "TEXT1", &page, "Text1"), std::nullopt);
    // The exemption covers just the object's own old name; "Other" does not free Text1.
    EXPECT_NE(checkName(Kind::Text, "Text1", &page, "Other"), std::nullopt);
}

TEST(NameCheckPages, OtherPagesAndEmptyPagesHaveNoNameInUse)
{
    PageRecord other;
    EXPECT_EQ(checkName(Kind::Text, "Text1", &other, ""), std::nullopt);
    // Without a page there is nothing to collide with, so a null page is accepted.
    EXPECT_EQ(checkName(Kind::Text, "Text1", nullptr, ""), std::nullopt);
}

TEST(FieldNumber, ConversionAndSixteenBitRange)
{
    // Leading blanks, a sign and a $ prefix for hexadecimal are accepted: $1F is 16 + 15 = 31.
    // Trailing blanks are not. Values outside -32768 to 32767 give nullopt rather than wrapping,
    // so 65535 does not become -1.
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"0", 0},       {"   12", 12},      {"-1", -1},         {"+7", 7},
        {"$1F", 31},    {"32767", 32767},   {"-32768", -32768}, {"32768", std::nullopt},
        {"65535", std::nullopt}, {"-32769", std::nullopt}, {"", std::nullopt}, {"12a", std::nullopt},
        {"12 ", std::nullopt},   {"--1", std::nullopt},    {"99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fieldNumber(text), expected) << '"' << text << '"';
}

TEST(FieldChecks, SingleLineEditSizeThenMaxLengthThenName)
{
    EXPECT_EQ(checkFields(Kind::SingleLineEdit, numbers("0", "0"), nullptr, ""), std::nullopt);
    EXPECT_EQ(checkFields(Kind::SingleLineEdit, numbers("  5", "15"), nullptr, ""), std::nullopt);
    // The second number is bad too, yet Size is reported because it is checked first. 40000 fails
    // since it does not fit in 16 bits.
    for (const char* bad : {"-1", "", "12a", "40000"})
        EXPECT_EQ(checkFields(Kind::SingleLineEdit, numbers(bad, "-1"), nullptr, ""),
                  (CheckFailure{CheckedField::Number1, "Size property must be greater, or equal 0!"}))
            << bad;
    EXPECT_EQ(checkFields(Kind::SingleLineEdit, numbers("1", "x"), nullptr, ""),
              (CheckFailure{CheckedField::Number2, "Maximum length property must be greater, or equal 0!"}));
    ObjectFields unnamed = numbers("1", "1");
    unnamed.name.clear();
    EXPECT_EQ(checkFields(Kind::SingleLineEdit, unnamed, nullptr, "")->field, CheckedField::Name);
    unnamed.number1 = "-1";
    EXPECT_EQ(checkFields(Kind::SingleLineEdit, unnamed, nullptr, "")->field, CheckedField::Number1);
}

TEST(FieldChecks, MultiLineEditRowsThenColums)
{
    EXPECT_EQ(checkFields(Kind::MultiLineEdit, numbers("-1", "0"), nullptr, ""),
              (CheckFailure{CheckedField::Number1, "Rows property must be greater, or equal 0!"}));
    EXPECT_EQ(checkFields(Kind::MultiLineEdit, numbers("0", ""), nullptr, ""),
              (CheckFailure{CheckedField::Number2, "Colums property must be greater, or equal 0!"}));
    EXPECT_EQ(checkFields(Kind::MultiLineEdit, numbers("0", "0"), nullptr, ""), std::nullopt);
}

TEST(FieldChecks, ListBoxSizeMustBeOneOrMore)
{
    // The second number is empty throughout, even in the accepted case below, so a list box
    // ignores it.
    for (const char* bad : {"0", "-1", "", "12a"})
        EXPECT_EQ(checkFields(Kind::ListBox, numbers(bad, ""), nullptr, ""),
                  (CheckFailure{CheckedField::Number1, "Size property must be greater, or equal 1!"}))
            << bad;
    EXPECT_EQ(checkFields(Kind::ListBox, numbers(" 1", ""), nullptr, ""), std::nullopt);
}

TEST(FieldChecks, KindsWithoutNameCheckNothing)
{
    PageRecord page;
    page.append({"`~)", "SubmitBtn0"});
    ObjectFields f;
    f.name = "SubmitBtn0";
    EXPECT_EQ(checkFields(Kind::SubmitButton, f, &page, ""), std::nullopt);
    EXPECT_EQ(checkFields(Kind::ResetButton, ObjectFields{}, &page, ""), std::nullopt);
    // The same name on the same page is refused for a Text object, which shows that the button
    // passed because of its kind and not because the name was free.
    EXPECT_NE(checkFields(Kind::Text, f, &page, ""), std::nullopt);
}

TEST(FieldChecks, TabsFromZeroToTen)
{
    for (const char* good : {"0", "10", " 3"})
        EXPECT_EQ(checkTabs(good), std::nullopt) << good;
    for (const char* bad : {"11", "-1", "", "two"})
        EXPECT_EQ(checkTabs(bad),
                  (CheckFailure{CheckedField::Tabs, "Value of Tabs property must be between 0 and 10!"}))
            << bad;
}
