#pragma once

#include "core/editing/objectfields.h"
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// The dialog field that a failed check puts the focus on.
enum class CheckedField { Name, Number1, Number2, Tabs };

struct CheckFailure {
    CheckedField field;
    std::string message; // shown in the "Error" box
    bool operator==(const CheckFailure&) const = default;
};

// The number of a number field: the integer conversion, then the 16-bit
// signed range that the program holds numbers in; nothing when either fails.
std::optional<int> fieldNumber(std::string_view text);

// The name check of the dialogs with a Name field. A name in use on the page
// passes when it equals the edited object's own name (A..Z folded); page may
// be null for a page without objects.
std::optional<CheckFailure> checkName(Kind kind, std::string_view name, const PageRecord* page,
                                      std::string_view editedObjectName);

// Every check of the kind's property dialog, in the dialog's order; the first
// that fails is returned. Kinds without checks always pass.
std::optional<CheckFailure> checkFields(Kind kind, const ObjectFields& fields, const PageRecord* page,
                                        std::string_view editedObjectName);

// The Tabs box of the bullet item dialog: a whole number from 0 to 10.
std::optional<CheckFailure> checkTabs(std::string_view tabsText);

} // namespace webloom
