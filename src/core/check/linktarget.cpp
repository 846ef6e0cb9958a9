/*
 * Decides whether a typed link points to a local file and, if so, splits it into path, fragment
 * and address. localLinkTarget() first asks schemeOf() for the scheme, then cuts fragment and
 * query, and only then decodes the parts with percentDecoded(). A result without a value means
 * that the target cannot be looked up locally.
 */
#include "core/check/linktarget.h"

#include "core/html/typedaddress.h"
#include "core/model/textrules.h"

#include <cctype>

namespace webloom {

namespace {

// A "%" without two hex digits after it stays as it is, as in "100%". Decoding happens once:
// "%2541" gives "%41", not "A".
std::string percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexDigitValue(text[i + 1]) >= 0 && hexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The scheme of an address ("http" for "http://..."), lower-cased; empty for
// a relative address.
std::string schemeOf(std::string_view target)
{
    // The cast is needed because std::isalpha is undefined for negative values, which bytes above
    // 127 can be as char.
    if (target.empty() || !std::isalpha(static_cast<unsigned char>(target.front())))
        return {};
    for (std::size_t i = 1; i < target.size(); ++i) {
        const auto c = static_cast<unsigned char>(target[i]);
        if (c == ':') {
            std::string scheme(target.substr(0, i));
            for (char& s : scheme)
                s = static_cast<char>(std::tolower(static_cast<unsigned char>(s)));
            return scheme;
        }
        // A slash before the colon rules out a scheme, so "a/b:c" is relative.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return {};
    }
    return {};
}

} // namespace

std::optional<LocalLinkTarget> localLinkTarget(std::string_view typed, const std::string& folder)
{
    const std::string_view target = typedAddress(typed);
    if (target.empty())
        return std::nullopt; // an empty address is the page itself
    const std::string scheme = schemeOf(target);
    if (!scheme.empty() && scheme != "file")
        return std::nullopt; // a network address: nothing here can tell whether it is there

    LocalLinkTarget local;
    std::string_view address = target;
    // The fragment is cut before the query, since a "?" after "#" belongs to the fragment:
    // "a.html#b?c" has the label "b?c". Decoding waits until after the cuts, so "a%23b.html"
    // becomes the path "a#b.html".
    if (const std::size_t hash = address.find('#'); hash != std::string_view::npos) {
        local.label = percentDecoded(address.substr(hash + 1));
        local.hasFragment = true;
        address = address.substr(0, hash);
    }
    address = address.substr(0, address.find('?'));

    if (scheme == "file") {
        address.remove_prefix(5);
        if (address.starts_with("//")) {
            address.remove_prefix(2);
            const std::size_t slash = address.find('/');
            const std::string_view host = address.substr(0, slash);
            if (!host.empty() && host != "localhost")
                return std::nullopt; // a file on another machine
            address = slash == std::string_view::npos ? std::string_view() : address.substr(slash);
        }
        local.path = percentDecoded(address);
    } else if (!address.empty() && address.front() == '/') {
        return std::nullopt; // from the site's root: where that is depends on the server
    } else if (!address.empty()) {
        // The folder is simply put in front, so it must end with its separator. For "#top" or "?x"
        // the address is empty and the path stays unset.
        local.path = folder + percentDecoded(address);
    }
    local.address = std::string(address);
    return local;
}

} // namespace webloom
