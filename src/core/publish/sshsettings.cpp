/*
 * Builds the paths of the user's SSH files from the home folder, without looking whether they
 * exist.
 */
#include "core/publish/sshsettings.h"

namespace webloom {

SshSettings sshSettingsOfHome(const std::string& homeFolder)
{
    SshSettings settings;
    // "/home/u" and "/home/u/" both give "/home/u/.ssh/".
    const std::string ssh = homeFolder + (homeFolder.ends_with('/') ? "" : "/") + ".ssh/";
    settings.knownHostsFile = ssh + "known_hosts";
    settings.identityFiles = {ssh + "id_ed25519", ssh + "id_ecdsa", ssh + "id_rsa"};
    return settings;
}

} // namespace webloom
