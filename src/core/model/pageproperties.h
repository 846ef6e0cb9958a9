#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace webloom {

// The names of the page's own properties that the program knows.
namespace PageProperty {
// One line that says what the page is about: the HTML5 form's
// <meta name="description">.
inline constexpr std::string_view Description = "Description";
} // namespace PageProperty

// A page's own properties beyond its title and background: each a one-line
// text under a name, kept in the page file in a block of their own after the
// objects (pagefilewriter.h). A name the program does not know is kept as it
// was read and written back. An empty value is no property, so a page
// without any writes its file as before there were properties.
class PageProperties {
public:
    using Entry = std::pair<std::string, std::string>; // name, value

    // The value under name; empty when the page has none.
    const std::string& value(std::string_view name) const;
    // Sets the value under name, in its place when the name is there and
    // last when it is new; an empty value takes the property away.
    void set(std::string_view name, std::string value);
    void clear() { mEntries.clear(); }

    bool empty() const { return mEntries.empty(); }
    // In the order the file holds them.
    const std::vector<Entry>& entries() const { return mEntries; }

    bool operator==(const PageProperties&) const = default;

private:
    std::vector<Entry> mEntries;
};

} // namespace webloom
