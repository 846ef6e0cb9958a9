#pragma once

#include <string>
#include <vector>

namespace webloom {

// Where SSH finds what the user has for it, as OpenSSH keeps it.
struct SshSettings {
    std::string knownHostsFile;             // the host keys trusted: ~/.ssh/known_hosts
    std::vector<std::string> identityFiles; // key files tried in order after the agent
    bool useAgent = true;                   // the SSH agent of SSH_AUTH_SOCK, when there is one
    long timeoutSeconds = 30;               // a server that answers nothing for this long is lost
};

// OpenSSH's places under the home folder: .ssh/known_hosts and the key files
// .ssh/id_ed25519, .ssh/id_ecdsa and .ssh/id_rsa.
SshSettings sshSettingsOfHome(const std::string& homeFolder);

} // namespace webloom
