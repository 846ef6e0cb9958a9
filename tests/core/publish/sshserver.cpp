/*
 * Runs a private sshd as a child process for the tests. start() makes the keys when there is no
 * host key yet, picks a port, writes the configuration, forks, and then polls until the server
 * both logs that it listens and accepts a connection. mPid ties the steps together: it is positive
 * while there is a child to kill and reap, and -1 otherwise. A start that fails leaves its reason
 * in mWhyNot. Whatever changes the server, such as a new host key or the small folder, has to come
 * before the start that should use it.
 */
#include "sshserver.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <pwd.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace webloom {

namespace {

constexpr const char* Sshd = "/usr/sbin/sshd";

// The port left at 0 makes bind choose a free one, which getsockname reads back. The socket is
// closed again so that sshd can bind the same port; 0 is returned when either call fails.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool canConnect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// The command goes through the shell, so callers put paths in single quotes. True only for exit
// status 0; the output is dropped.
bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// A file that cannot be opened gives an empty string, so the log can be polled before the child
// has created it.
std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The processes whose parent is pid, read from /proc.
std::vector<pid_t> childrenOf(pid_t pid)
{
    std::vector<pid_t> children;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return children;
    while (const dirent* entry = ::readdir(proc)) {
        const pid_t candidate = static_cast<pid_t>(std::atoi(entry->d_name));
        // Names that do not begin with a number, such as "self", give 0 here and are skipped.
        if (candidate <= 0)
            continue;
        const std::string stat = fileText("/proc/" + std::string(entry->d_name) + "/stat");
        // The command name stands in parentheses and may hold spaces or a ')' itself, so the
        // fields are counted from the last one: "12 (a) b) S 7" leaves "S 7", state S and parent
        // 7. A process that has ended meanwhile gives no text and is skipped.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        fields >> state >> parent;
        if (parent == pid)
            children.push_back(candidate);
    }
    ::closedir(proc);
    return children;
}

// Children go before their parent: once the parent is dead they are handed to another process and
// could no longer be found by its id.
void killTree(pid_t pid)
{
    for (const pid_t child : childrenOf(pid))
        killTree(child);
    ::kill(pid, SIGKILL);
}

} // namespace

SshServer::SshServer(std::string folder) : mFolder(std::move(folder))
{
    if (const passwd* user = ::getpwuid(::getuid()))
        mUser = user->pw_name;
}

SshServer::~SshServer() { stop(); }

bool SshServer::writeConfig()
{
    std::ofstream config(mFolder + "/sshd_config");
    config << "ListenAddress 127.0.0.1\n"
           << "Port " << mPort << "\n"
           << "HostKey " << mFolder << "/host_key\n"
           << "PidFile " << mFolder << "/sshd.pid\n"
           << "AuthorizedKeysFile " << mFolder << "/authorized_keys\n"
           << "UsePAM no\nStrictModes no\nPermitRootLogin yes\n"
           << "PasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
           << "MaxStartups 50\nSubsystem sftp internal-sftp\n";
    return bool(config);
}

// The old pair is removed first because ssh-keygen asks before it overwrites a key, and nobody is
// there to answer. At the first start there is nothing to remove, which does no harm.
bool SshServer::changeHostKey()
{
    ::unlink((mFolder + "/host_key").c_str());
    ::unlink((mFolder + "/host_key.pub").c_str());
    return run("ssh-keygen -q -t ed25519 -N '' -f '" + mFolder + "/host_key'");
}

// Only notes the size and makes the mount point; start() adds the mount itself to its script.
std::string SshServer::smallFolder(long sizeBytes)
{
    if (::geteuid() != 0)
        return {};
    mSmallFolder = mFolder + "/small";
    mSmallBytes = sizeBytes;
    ::mkdir(mSmallFolder.c_str(), 0755);
    return mSmallFolder;
}

bool SshServer::start()
{
    if (::access(Sshd, X_OK) != 0) {
        mWhyNot = std::string(Sshd) + " is not installed (Debian's openssh-server)";
        return false;
    }
    if (mUser.empty()) {
        mWhyNot = "the user running the tests has no name";
        return false;
    }
    // The host key stands for the whole set, so later starts keep the user's keys. Only the public
    // half of userKey() goes into authorized_keys, which is why otherKey() is refused.
    if (::access((mFolder + "/host_key").c_str(), R_OK) != 0) {
        if (!changeHostKey() || !run("ssh-keygen -q -t ed25519 -N '' -f '" + userKey() + "'") ||
            !run("ssh-keygen -q -t ed25519 -N '' -f '" + otherKey() + "'") ||
            !run("cp '" + userKey() + ".pub' '" + mFolder + "/authorized_keys'")) {
            mWhyNot = "ssh-keygen cannot make the keys";
            return false;
        }
    }
    if (mPort == 0)
        mPort = freePort();
    if (mPort == 0 || !writeConfig()) {
        mWhyNot = "no free port or no configuration";
        return false;
    }
    const std::string log = mFolder + "/sshd.log";
    // With exec the shell becomes sshd, and -D keeps it from going to the background, so mPid is
    // the server itself. -e sends its log to stderr, which the child points at the log file.
    const std::string serve = "exec " + std::string(Sshd) + " -D -e -f '" + mFolder + "/sshd_config'";
    std::string script = serve;
    if (::geteuid() == 0) {
        // sshd run by root wants /run/sshd; a tmpfs over /run in a mount
        // namespace of its own gives it one without touching the machine's.
        script = "mount -t tmpfs -o mode=0755 tmpfs /run && mkdir -m 0755 /run/sshd";
        if (!mSmallFolder.empty())
            script += " && mount -t tmpfs -o size=" + std::to_string(mSmallBytes) + " tmpfs '" + mSmallFolder + "'";
        script += " && " + serve;
    }
    mPid = ::fork();
    if (mPid == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        // exec returns only when it fails; _exit then ends the child without running the test
        // program's own cleanup in it, and waitUntilListening() sees it end.
        if (::geteuid() == 0)
            ::execlp("unshare", "unshare", "-m", "--propagation", "private", "sh", "-c", script.c_str(), nullptr);
        else
            ::execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        ::_exit(127);
    }
    if (mPid < 0) {
        mWhyNot = "the server cannot be started";
        return false;
    }
    return waitUntilListening();
}

bool SshServer::waitUntilListening()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // waitpid gives 0 while the child runs. Once it has ended this call reaps it, so mPid is
        // cleared to keep stop() from signalling an id that may belong to another process by then.
        if (::waitpid(mPid, &status, WNOHANG) == mPid) {
            mPid = -1;
            mWhyNot = "sshd ended at its start: " + fileText(mFolder + "/sshd.log");
            return false;
        }
        if (fileText(mFolder + "/sshd.log").find("Server listening") != std::string::npos && canConnect(mPort))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    mWhyNot = "sshd did not listen within 10 s: " + fileText(mFolder + "/sshd.log");
    stop();
    return false;
}

void SshServer::stop()
{
    // Makes a second stop(), or the destructor after a failed start, do nothing.
    if (mPid <= 0)
        return;
    killTree(mPid);
    int status = 0;
    ::waitpid(mPid, &status, 0);
    mPid = -1;
}

} // namespace webloom
