#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// Where a link's address leads on this computer, as a browser reads it from
// the HTML file beside the page file.
struct LocalLinkTarget {
    std::string address; // the address without its fragment and query, as written
    std::string path;    // the file it names; empty when it is the page itself
    bool hasFragment = false;
    std::string label;   // the fragment, percent-decoded
};

// The local target of target, as the browser reads it (typedAddress), for a
// page whose relative paths are looked up in folder (see pageFolder);
// nothing for an empty address (the page itself),
// a network address, an address from the site's root (which depends on the
// server) and a file on another machine.
std::optional<LocalLinkTarget> localLinkTarget(std::string_view target, const std::string& folder);

} // namespace webloom
