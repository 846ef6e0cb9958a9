/*
 * Reads a publish address into its parts and writes it back as text. parsePublishAddress picks the
 * kind by prefix, hands what follows a server's prefix to serverAddress and checks a folder's path
 * itself. Each refusal returns nothing and sets problem, which a success leaves untouched. Port 0
 * stands for "none given", which is why a typed 0 is refused.
 */
#include "core/publish/publishaddress.h"

#include <charconv>

namespace webloom {

namespace {

struct Scheme {
    std::string_view prefix;
    TargetKind kind;
};

// Each prefix runs through "://", so none is the beginning of another and their order does not
// matter. They match in lower case only.
constexpr Scheme Schemes[] = {
    {"sftp://", TargetKind::Sftp},
    {"ftps://", TargetKind::Ftps},
    {"ftp://", TargetKind::Ftp},
    {"file://", TargetKind::Folder},
};

std::string_view schemeName(TargetKind kind)
{
    switch (kind) {
    case TargetKind::Folder:
        return "file";
    case TargetKind::Sftp:
        return "sftp";
    case TargetKind::Ftp:
        return "ftp";
    case TargetKind::Ftps:
        return "ftps";
    }
    return "file";
}

bool hasControlByte(std::string_view text)
{
    // The cast matters for UTF-8: where char is signed, bytes from 0x80 up are negative and would
    // count as below 0x20.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return true;
    return false;
}

std::optional<PublishAddress> serverAddress(TargetKind kind, std::string_view rest, std::string& problem)
{
    PublishAddress address;
    address.kind = kind;
    const std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    address.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    // The last "@" divides, so a user name may hold one: "a@b@host" has the user "a@b".
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        const std::string_view user = authority.substr(0, at);
        if (user.find(':') != std::string_view::npos) {
            problem = "a password does not belong in the address: it is asked when it is needed";
            return std::nullopt;
        }
        address.user = std::string(user);
        authority = authority.substr(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    // Brackets keep the colons of an IPv6 address apart from the port's: "[::1]:2222" gives host
    // "::1" and port "2222". Without them the last colon is taken to start the port.
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) {
            problem = "the host's closing bracket is missing";
            return std::nullopt;
        }
        port = host.substr(close + 1);
        host = host.substr(1, close - 1);
        if (!port.empty() && !port.starts_with(':')) {
            problem = "the host is followed by something that is no port";
            return std::nullopt;
        }
        port = port.empty() ? port : port.substr(1);
    } else if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    if (host.empty()) {
        problem = "the address names no host";
        return std::nullopt;
    }
    address.host = std::string(host);
    if (!port.empty()) {
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), address.port);
        // from_chars stops at the first character that is no digit, so comparing end refuses
        // "22x"; a number too large for an int comes back as an error.
        if (error != std::errc() || end != port.data() + port.size() || address.port < 1 || address.port > 65535) {
            problem = "the port " + std::string(port) + " is no number from 1 to 65535";
            return std::nullopt;
        }
    }
    return address;
}

} // namespace

std::string PublishAddress::text() const
{
    if (kind == TargetKind::Folder)
        return path;
    std::string out(schemeName(kind));
    out += "://";
    if (!user.empty())
        out += user + "@";
    // A host with colons gets its brackets back, or its last part would be read as a port.
    out += host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != 0)
        out += ":" + std::to_string(port);
    out += path;
    return out;
}

int PublishAddress::portOrDefault() const
{
    if (port != 0)
        return port;
    return kind == TargetKind::Sftp ? 22 : 21;
}

std::optional<PublishAddress> parsePublishAddress(std::string_view text, std::string& problem)
{
    if (text.empty()) {
        problem = "the address is empty";
        return std::nullopt;
    }
    if (hasControlByte(text)) {
        problem = "the address holds a control character";
        return std::nullopt;
    }
    for (const Scheme& scheme : Schemes) {
        if (!text.starts_with(scheme.prefix))
            continue;
        const std::string_view rest = text.substr(scheme.prefix.size());
        if (scheme.kind != TargetKind::Folder)
            return serverAddress(scheme.kind, rest, problem);
        text = rest;
        break;
    }
    if (text.find("://") != std::string_view::npos) {
        problem = "only folders, sftp://, ftp:// and ftps:// addresses can be published to";
        return std::nullopt;
    }
    if (!text.starts_with('/')) {
        problem = "a folder to publish to is given by its absolute path";
        return std::nullopt;
    }
    PublishAddress address;
    address.path = std::string(text);
    return address;
}

} // namespace webloom
