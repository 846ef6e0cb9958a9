#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace webloom {

struct NamedReferenceMatch {
    std::size_t length = 0; // of the name, with its ";" when it has one
    std::string_view text;  // what it stands for, in UTF-8
};

// The longest named character reference (without its "&") that text starts
// with; nothing when text starts with none.
std::optional<NamedReferenceMatch> longestNamedReference(std::string_view text);

// An attribute's value as written between its quotes, with its character
// references replaced as a browser's parser replaces them in an attribute
// ("&amp;" and "&#38;" are "&"; "&ampx" and "&amp=" stay as written).
std::string decodedAttributeValue(std::string_view raw);

} // namespace webloom
