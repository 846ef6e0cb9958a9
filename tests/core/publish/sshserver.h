#pragma once

#include <string>
#include <sys/types.h>

namespace webloom {

// A real OpenSSH server for the tests, on 127.0.0.1 on a free port, with a
// configuration, host key and user key of its own in a private folder; it
// lets in the user running the tests by that key (and asks root's password
// of nobody: no password is right). Run as root it gets a mount namespace
// of its own, where the folder sshd insists on is made on a tmpfs over
// /run and, when asked for, a small file system stands at smallFolder.
// Stopped by its process id, with the processes of its connections.
class SshServer {
public:
    explicit SshServer(std::string folder);
    ~SshServer();
    SshServer(const SshServer&) = delete;
    SshServer& operator=(const SshServer&) = delete;

    // Starts the server, on the port of the last start when there was one;
    // false, with whyNot() telling, when it cannot.
    bool start();
    // Stops it and every process of its connections, at once (SIGKILL), as
    // a lost server or network would.
    void stop();
    // Gives the server a new host key, used from its next start.
    bool changeHostKey();
    // A folder on a file system of sizeBytes, seen by the server only, from
    // its next start (root only; empty when not possible).
    std::string smallFolder(long sizeBytes);

    const std::string& whyNot() const { return mWhyNot; }
    int port() const { return mPort; }
    const std::string& user() const { return mUser; }
    std::string userKey() const { return mFolder + "/user_key"; }    // accepted
    std::string otherKey() const { return mFolder + "/other_key"; }  // refused

private:
    bool writeConfig();
    bool waitUntilListening();

    std::string mFolder;
    std::string mUser;
    std::string mWhyNot;
    std::string mSmallFolder;
    long mSmallBytes = 0;
    int mPort = 0;
    pid_t mPid = -1;
};

} // namespace webloom
