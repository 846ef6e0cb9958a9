#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// Where a site is published: a folder on this computer (or one mounted on
// it), an SSH server by SFTP, or an FTP server with or without TLS.
enum class TargetKind { Folder, Sftp, Ftp, Ftps };

// A publish target's address, as the settings keep it: an absolute folder
// path, "file:///path", "sftp://user@host:port/path", "ftp://..." or
// "ftps://..." (explicit TLS). It never holds a password.
struct PublishAddress {
    TargetKind kind = TargetKind::Folder;
    std::string user; // empty: the user running the program (SFTP), anonymous (FTP)
    std::string host;
    int port = 0;     // 0: the protocol's own port
    std::string path; // absolute for a folder; on a server, from its root ("/" when none is given)

    // The address written back in its one spelling, the port only when given.
    std::string text() const;
    // The port used: the given one or the protocol's own (22, 21).
    int portOrDefault() const;
    // Whether the password goes over the network as it is typed (FTP without TLS).
    bool sendsPasswordInClear() const { return kind == TargetKind::Ftp; }
};

// Reads an address; nothing, with problem telling why, for one that is not
// one of the forms above, holds a password ("user:secret@host"), a relative
// folder, or a control byte.
std::optional<PublishAddress> parsePublishAddress(std::string_view text, std::string& problem);

} // namespace webloom
