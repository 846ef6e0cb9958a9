#pragma once

#include "core/publish/publishaddress.h"
#include "core/publish/publishtarget.h"
#include "core/publish/sshsettings.h"

#include <memory>
#include <optional>
#include <string>

namespace webloom {

// What reaching a server may have to ask the user; the editor asks in
// dialogs, webloom-publish by its options and on the terminal.
class PublishQuestions {
public:
    virtual ~PublishQuestions() = default;
    // Whether to trust a server whose host key is not in known_hosts yet,
    // shown by its SHA-256 fingerprint; a trusted key is added there.
    virtual bool acceptUnknownHost(const std::string& host, const std::string& fingerprint) = 0;
    // The password for prompt ("Password for user@host"), or nothing when
    // the user gives none. It is used and forgotten, never written down.
    virtual std::optional<std::string> password(const std::string& prompt) = 0;
};

// A target reached and opened, or why not.
struct OpenedTarget {
    std::unique_ptr<PublishTarget> target;
    std::string error;
    // The user or a safety rule refused (an unknown or changed host key), as
    // against a failure to reach the target.
    bool refused = false;
};

// Reaches the target of address and opens it (PublishTarget::open); an
// SSH server with ssh's known hosts and keys. questions must outlive the target.
OpenedTarget openPublishTarget(const PublishAddress& address, PublishQuestions& questions, const SshSettings& ssh);

} // namespace webloom
