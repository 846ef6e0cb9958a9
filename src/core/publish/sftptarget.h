#pragma once

#include "core/publish/publishaddress.h"
#include "core/publish/publishtarget.h"
#include "core/publish/sshsettings.h"
#include "core/publish/targetopening.h"

#include <memory>
#include <string>

namespace webloom {

// An SSH server reached by SFTP as a publish target. The server's host key
// is checked against the known hosts file: an unknown key is trusted only
// when the user accepts its fingerprint (and is then added to the file), a
// changed one is refused. The user is signed in by the agent or a key file
// first, then by a password asked through the questions, which is used and
// forgotten.
class SftpTarget : public PublishTarget {
public:
    SftpTarget(const PublishAddress& address, const SshSettings& settings, PublishQuestions& questions);
    ~SftpTarget() override;
    SftpTarget(const SftpTarget&) = delete;
    SftpTarget& operator=(const SftpTarget&) = delete;

    TargetResult open() override;
    TargetResult makeFolder(const std::string& path) override;
    TargetResult upload(const std::string& source, const std::string& path, const UploadProgress& progress) override;
    TargetResult rename(const std::string& from, const std::string& to) override;
    TargetResult remove(const std::string& path) override;
    TargetResult list(std::vector<ListedFile>& files) override;

    // Whether the last failure of open() was a refusal (an unknown host not
    // accepted, a changed host key) rather than a failure to reach the server.
    bool refused() const { return mRefused; }

private:
    struct Connection;

    TargetResult verifyHost();
    TargetResult signIn();
    std::string remotePath(const std::string& path) const;
    std::string lostOr(const std::string& what) const;
    TargetResult listFolder(const std::string& folder, const std::string& prefix, std::vector<ListedFile>& files, int depth);

    PublishAddress mAddress;
    SshSettings mSettings;
    PublishQuestions& mQuestions;
    std::unique_ptr<Connection> mConnection;
    bool mRefused = false;
};

} // namespace webloom
