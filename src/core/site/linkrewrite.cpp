/*
 * Works out what address a page must store once files have moved. rewrittenAddress finds the file
 * the old text led to, asks the mapping where that file goes, and builds new text in the style of
 * the old one. relativePath supplies the relative form, and encodedForAddress escapes it where the
 * place holds a URL. The result is read back through linkedFile before it is returned, so text
 * that would lead elsewhere is never handed out.
 */
#include "core/site/linkrewrite.h"

#include "core/html/typedaddress.h"
#include "core/site/sitepage.h"

#include <string_view>

namespace webloom {

namespace {

// A path written into an address: the bytes that would end it, start a
// query or fragment or be read as an escape are percent-encoded.
std::string encodedForAddress(std::string_view path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes above 0x7f pass through unchanged, which the unsigned cast ensures. "%" is byte
        // 0x25 and becomes "%25".
        if (byte <= 0x20 || byte == 0x7f || c == '%' || c == '#' || c == '?' || c == '"' || c == '\\' || c == '<' ||
            c == '>') {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

bool isLocalPath(LinkPlace place) { return place == LinkPlace::Picture || place == LinkPlace::Background; }

} // namespace

std::string relativePath(const std::string& folder, const std::string& path)
{
    // The longest common run of whole folder names.
    std::size_t common = 0;
    // common moves only at a "/", so "/s/ab/" and "/s/ac/" share "/s/" and not "/s/a". From
    // "/s/a/b/" to "/s/a/pics/x.gif" common is 5, "b/" gives one "../", and the result is
    // "../pics/x.gif".
    for (std::size_t i = 0; i < folder.size() && i < path.size() && folder[i] == path[i]; ++i)
        if (folder[i] == '/')
            common = i + 1;
    std::string out;
    for (std::size_t i = common; i < folder.size(); ++i)
        if (folder[i] == '/')
            out += "../";
    out += path.substr(common);
    return out.empty() ? "./" : out;
}

std::optional<std::string> rewrittenAddress(LinkPlace place, const std::string& text, const std::string& oldFolder,
                                            const std::string& newFolder, const PathMapping& mapping)
{
    const std::string target = linkedFile(place, text, oldFolder);
    if (target.empty())
        return std::nullopt;
    const std::string newTarget = mapping(target);
    if (newTarget == target && newFolder == oldFolder)
        return std::nullopt;
    // A page and its picture that move together keep a relative address that still works, so it
    // stays as typed.
    if (linkedFile(place, text, newFolder) == newTarget)
        return std::nullopt;

    std::string written;
    if (isLocalPath(place)) {
        // These places take a plain path, so nothing is percent-encoded and no "?" or "#" is split
        // off.
        written = text.starts_with('/') ? newTarget : relativePath(newFolder, newTarget);
    } else {
        const std::string_view typed = typedAddress(text);
        const std::size_t suffixStart = typed.find_first_of("?#");
        const std::string_view suffix = suffixStart == std::string_view::npos ? std::string_view() : typed.substr(suffixStart);
        const std::string_view address = typed.substr(0, suffixStart);
        const bool fileUrl = address.size() >= 5 && (address.substr(0, 5) == "file:" || address.substr(0, 5) == "FILE:");
        written = (fileUrl ? "file://" + encodedForAddress(newTarget) : encodedForAddress(relativePath(newFolder, newTarget))) +
                  std::string(suffix);
    }
    // Whatever is written must lead where the file went.
    if (written == text || linkedFile(place, written, newFolder) != newTarget)
        return std::nullopt;
    return written;
}

} // namespace webloom
