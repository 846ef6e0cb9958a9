/*
 * Turns dialog text into pass or fail, where an empty optional is a pass and a failure carries the
 * field to focus and its message. Numbers go through fieldNumber, so text that is no number fails
 * in the same way as a number out of range. checkFields runs the number checks before checkName
 * and stops at the first failure, while checkTabs stands apart from both.
 */
#include "core/editing/fieldchecks.h"

#include "core/editing/propertylines.h"
#include "core/model/objectkinds.h"
#include "core/model/textrules.h"

#include <cstdint>
#include <limits>

namespace webloom {

namespace {

std::optional<CheckFailure> checkAtLeast(std::string_view text, int minimum, CheckedField field,
                                         const char* message)
{
    const std::optional<int> value = fieldNumber(text);
    if (value && *value >= minimum)
        return std::nullopt;
    return CheckFailure{field, message};
}

} // namespace

std::optional<int> fieldNumber(std::string_view text)
{
    // Parsing to 32 bits first lets the range test see values too large for 16: "32767" passes,
    // "32768" gives nothing.
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value || *value < std::numeric_limits<std::int16_t>::min()
        || *value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return *value;
}

std::optional<CheckFailure> checkName(Kind kind, std::string_view name, const PageRecord* page,
                                      std::string_view editedObjectName)
{
    // A label's name is stored without its leading blanks, so that is the
    // name that must be filled and free: two labels of one name would make
    // every jump to it ambiguous.
    const std::string stored =
        losesLeadingBlanks(kind, ObjectLine::Name) ? removeLeadingBlanks(name) : std::string(name);
    // A label name made only of blanks fails here: the typed name has characters, but its stored
    // form has none.
    if (name.empty() || stored.empty())
        return CheckFailure{CheckedField::Name, "Name property must be filled out!"};
    // A null page has no names in use. The edited object finds its own name on the page, so
    // changing "Intro" to "INTRO" passes, while an empty editedObjectName excuses no name in use.
    const auto taken = [&](std::string_view candidate) {
        return page && page->NameExists(candidate) && lowerAscii(candidate) != lowerAscii(editedObjectName);
    };
    // The message quotes the name as typed, leading blanks included, even when only the stored
    // form is taken.
    if (taken(name) || taken(stored)) {
        const char* stem = kind == Kind::Label ? "Label named " : "Object named ";
        return CheckFailure{CheckedField::Name, stem + std::string(name) + " already exists!"};
    }
    return std::nullopt;
}

std::optional<CheckFailure> checkFields(Kind kind, const ObjectFields& f, const PageRecord* page,
                                        std::string_view editedObjectName)
{
    std::optional<CheckFailure> failure;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind.
    switch (kind) {
    case Kind::SingleLineEdit:
        failure = checkAtLeast(f.number1, 0, CheckedField::Number1, "Size property must be greater, or equal 0!");
        if (!failure)
            failure = checkAtLeast(f.number2, 0, CheckedField::Number2,
                                   "Maximum length property must be greater, or equal 0!");
        break;
    case Kind::MultiLineEdit:
        failure = checkAtLeast(f.number1, 0, CheckedField::Number1, "Rows property must be greater, or equal 0!");
        if (!failure)
            failure = checkAtLeast(f.number2, 0, CheckedField::Number2, "Colums property must be greater, or equal 0!");
        break;
    case Kind::ListBox:
        failure = checkAtLeast(f.number1, 1, CheckedField::Number1, "Size property must be greater, or equal 1!");
        break;
    case Kind::None:
    case Kind::Text:
    case Kind::Picture:
    case Kind::Anchor:
    case Kind::Jump:
    case Kind::BulletList:
    case Kind::EnumeratedList:
    case Kind::NewParagraph:
    case Kind::HorizontalRuling:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::SubmitButton:
    case Kind::ResetButton:
    case Kind::Label:
    case Kind::List:
        break;
    }
    if (!failure && kindHasName(kind))
        failure = checkName(kind, f.name, page, editedObjectName);
    return failure;
}

std::optional<CheckFailure> checkTabs(std::string_view tabsText)
{
    const std::optional<int> value = fieldNumber(tabsText);
    // Both ends are allowed: "0" and "10" pass, "11" and an empty box fail.
    if (value && *value >= 0 && *value <= 10)
        return std::nullopt;
    return CheckFailure{CheckedField::Tabs, "Value of Tabs property must be between 0 and 10!"};
}

} // namespace webloom
