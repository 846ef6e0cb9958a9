/*
 * Publishes to a folder on a server over SFTP, using libssh. open has to succeed before the other
 * operations, as they use the session it leaves in mConnection: it connects, checks the host key,
 * signs in, starts SFTP and looks for the target folder, and drops the connection again if a step
 * fails. Paths come in relative to the target folder and are made remote by remotePath. Failures
 * during the later operations are mostly worded by lostOr, which tells a broken connection from a
 * refusal by the server.
 */
#include "core/publish/sftptarget.h"

#include "core/files/atomicfile.h"

#include <libssh/libssh.h>
#include <libssh/sftp.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

// Bounds the recursion of listFolder, which counts the target's own folder as depth 0.
constexpr int MaxFolderDepth = 64;
constexpr std::size_t PieceBytes = 32 * 1024; // what one SFTP write carries at most

// Clears a password's bytes before its memory is given back.
void forget(std::string& secret)
{
    // Writes through a volatile pointer may not be optimised away, as plain writes to memory about
    // to be released could be. The loop has to run before clear, which sets the size to 0.
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        bytes[i] = 0;
    secret.clear();
}

std::string sftpReason(int code)
{
    switch (code) {
    case SSH_FX_NO_SUCH_FILE:
        return "no such file or folder";
    case SSH_FX_PERMISSION_DENIED:
        return "permission denied";
    case SSH_FX_FAILURE:
        return "the server could not do it (a full disk, or the name is taken)";
    case SSH_FX_FILE_ALREADY_EXISTS:
        return "the name is taken";
    default:
        return "the server refused (SFTP status " + std::to_string(code) + ")";
    }
}

} // namespace

// Owns both handles. Each starts as null, so a connection given up halfway frees only what was
// made. The SFTP session runs inside the SSH session and therefore has to be freed first.
struct SftpTarget::Connection {
    ssh_session ssh = nullptr;
    sftp_session sftp = nullptr;

    ~Connection()
    {
        if (sftp)
            sftp_free(sftp);
        if (ssh) {
            ssh_disconnect(ssh);
            ssh_free(ssh);
        }
    }
};

SftpTarget::SftpTarget(const PublishAddress& address, const SshSettings& settings, PublishQuestions& questions)
    : mAddress(address), mSettings(settings), mQuestions(questions)
{
    // Trailing slashes go, so that joined paths get just one: "/www//" becomes "/www". The size
    // test keeps the root "/" from becoming empty.
    while (mAddress.path.size() > 1 && mAddress.path.back() == '/')
        mAddress.path.pop_back();
}

// Defined here because mConnection can delete a Connection only where that type is complete.
SftpTarget::~SftpTarget() = default;

// An empty path means the target folder itself. "img/a.png" becomes "/www/img/a.png" under "/www"
// and "/img/a.png" under the root, where no second slash is added.
std::string SftpTarget::remotePath(const std::string& path) const
{
    if (path.empty())
        return mAddress.path;
    return mAddress.path + (mAddress.path.ends_with('/') ? "" : "/") + path;
}

// Reads the status the session holds from its latest SFTP operation, so it has to be called before
// another one replaces that status.
std::string SftpTarget::lostOr(const std::string& what) const
{
    // No SFTP status means the answer never came: the connection broke.
    const int status = mConnection ? sftp_get_error(mConnection->sftp) : SSH_FX_OK;
    if (!mConnection || !ssh_is_connected(mConnection->ssh) || ssh_get_error_code(mConnection->ssh) == SSH_FATAL ||
        status == SSH_FX_OK || status == SSH_FX_CONNECTION_LOST || status == SSH_FX_NO_CONNECTION)
        return what + ": the connection to " + mAddress.host + " was lost";
    return what + ": " + sftpReason(status);
}

TargetResult SftpTarget::open()
{
    mRefused = false;
    // Replacing the pointer also closes a connection left from an earlier open.
    mConnection = std::make_unique<Connection>();
    // The local ssh is only a shorter name; mConnection owns the session, and after a reset the
    // local one must not be used.
    ssh_session ssh = mConnection->ssh = ssh_new();
    if (!ssh)
        return TargetResult::failure("SSH cannot be started");
    const int port = mAddress.portOrDefault();
    // ssh_options_set takes the value through an untyped pointer and reads a long for this option,
    // so the setting is first copied into a variable of that type.
    const long timeout = mSettings.timeoutSeconds;
    ssh_options_set(ssh, SSH_OPTIONS_HOST, mAddress.host.c_str());
    ssh_options_set(ssh, SSH_OPTIONS_PORT, &port);
    ssh_options_set(ssh, SSH_OPTIONS_TIMEOUT, &timeout);
    // Without a user in the address libssh falls back to the name of the local user.
    if (!mAddress.user.empty())
        ssh_options_set(ssh, SSH_OPTIONS_USER, mAddress.user.c_str());
    ssh_options_set(ssh, SSH_OPTIONS_KNOWNHOSTS, mSettings.knownHostsFile.c_str());
    // Only the trusted file the settings name counts, not a system-wide one.
    ssh_options_set(ssh, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, mSettings.knownHostsFile.c_str());
    if (ssh_connect(ssh) != SSH_OK) {
        // Copied before the reset, because the text belongs to the session that the reset frees.
        const std::string reason = ssh_get_error(ssh);
        mConnection.reset();
        return TargetResult::failure("The server " + mAddress.host + " cannot be reached on port " +
                                     std::to_string(port) + ": " + reason);
    }
    // The host key is checked before signing in, so that no password is sent to a server whose key
    // was not accepted.
    if (TargetResult verified = verifyHost(); !verified) {
        mConnection.reset();
        return verified;
    }
    if (TargetResult signedIn = signIn(); !signedIn) {
        mConnection.reset();
        return signedIn;
    }
    mConnection->sftp = sftp_new(ssh);
    if (!mConnection->sftp || sftp_init(mConnection->sftp) != SSH_OK) {
        mConnection.reset();
        return TargetResult::failure("The server " + mAddress.host + " offers no SFTP");
    }
    // The folder is only looked up, never made. This also shows at once whether the path can be
    // reached, before any file is sent.
    sftp_attributes folder = sftp_stat(mConnection->sftp, mAddress.path.c_str());
    if (!folder) {
        // The status has to be fetched before the reset frees the SFTP session that holds it.
        const int code = sftp_get_error(mConnection->sftp);
        mConnection.reset();
        if (code == SSH_FX_NO_SUCH_FILE)
            return TargetResult::failure("The folder " + mAddress.path + " does not exist on " + mAddress.host);
        return TargetResult::failure("The folder " + mAddress.path + " on " + mAddress.host +
                                     " cannot be opened: " + sftpReason(code));
    }
    const bool isFolder = folder->type == SSH_FILEXFER_TYPE_DIRECTORY;
    sftp_attributes_free(folder);
    if (!isFolder) {
        mConnection.reset();
        return TargetResult::failure(mAddress.path + " on " + mAddress.host + " is no folder");
    }
    return TargetResult::success();
}

// Compares the server's key with the known hosts file. A matching key passes, a different one is
// refused without asking, and for an unknown host the user decides by the fingerprint. The key is
// fetched first because both the refusal and the question show that fingerprint.
TargetResult SftpTarget::verifyHost()
{
    ssh_session ssh = mConnection->ssh;
    ssh_key key = nullptr;
    if (ssh_get_server_publickey(ssh, &key) != SSH_OK)
        return TargetResult::failure("The server " + mAddress.host + " showed no host key");
    unsigned char* hash = nullptr;
    std::size_t hashLength = 0;
    // Stays empty when the hash or its text cannot be made; the check against the known hosts file
    // below does not depend on it.
    std::string fingerprint;
    if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &hashLength) == 0) {
        char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, hashLength);
        if (text)
            fingerprint = text;
        ssh_string_free_char(text);
        ssh_clean_pubkey_hash(&hash);
    }
    ssh_key_free(key);
    // The form known hosts files use: the bare name for port 22, otherwise "[host]:2222". The
    // ssh-keygen command in the message below needs the same form to find the entry.
    const std::string host = mAddress.portOrDefault() == 22
                                 ? mAddress.host
                                 : "[" + mAddress.host + "]:" + std::to_string(mAddress.portOrDefault());
    switch (ssh_session_is_known_server(ssh)) {
    case SSH_KNOWN_HOSTS_OK:
        return TargetResult::success();
    case SSH_KNOWN_HOSTS_CHANGED:
    // The host is on file, but with a key of another type. This is treated like a changed key, not
    // like a new host.
    case SSH_KNOWN_HOSTS_OTHER:
        // Marks that the host key was the reason, here and when the user declines an unknown one.
        // Other failures leave it false, and open clears it at the start of each try.
        mRefused = true;
        return TargetResult::failure(
            "The host key of " + host + " has changed: it is not the one in " + mSettings.knownHostsFile +
            " (the server now shows " + fingerprint +
            "). Someone may be listening in, or the server got a new key; nothing was sent. When the server's "
            "owner confirms the new key, remove the old one (ssh-keygen -R '" + host + "') and publish again.");
    // A missing known hosts file and a host absent from it both lead to the question, so a first
    // publish needs no file prepared.
    case SSH_KNOWN_HOSTS_NOT_FOUND:
    case SSH_KNOWN_HOSTS_UNKNOWN:
        if (!mQuestions.acceptUnknownHost(host, fingerprint)) {
            mRefused = true;
            return TargetResult::failure("The host " + host + " is not known, and its key " + fingerprint +
                                         " was not accepted: nothing was sent");
        }
        // Adds the accepted key to the file, so that the next publish finds it without asking. If
        // it cannot be written, open fails even though the user said yes.
        if (ssh_session_update_known_hosts(ssh) != SSH_OK)
            return TargetResult::failure("The key of " + host + " cannot be added to " + mSettings.knownHostsFile +
                                         ": " + ssh_get_error(ssh));
        return TargetResult::success();
    case SSH_KNOWN_HOSTS_ERROR:
        break;
    }
    return TargetResult::failure("The known hosts file " + mSettings.knownHostsFile + " cannot be read: " +
                                 ssh_get_error(ssh));
}

// Tries the ways that need no question first: no authentication at all, the agent, then the key
// files. Only when these fail is the user asked for a password, once.
TargetResult SftpTarget::signIn()
{
    ssh_session ssh = mConnection->ssh;
    // This request has to come first: libssh knows the methods that ssh_userauth_list returns only
    // from the server's answer to it. It also succeeds on a server that asks for no proof.
    if (ssh_userauth_none(ssh, nullptr) == SSH_AUTH_SUCCESS)
        return TargetResult::success();
    const int methods = ssh_userauth_list(ssh, nullptr);
    if (methods & SSH_AUTH_METHOD_PUBLICKEY) {
        if (mSettings.useAgent && ssh_userauth_agent(ssh, nullptr) == SSH_AUTH_SUCCESS)
            return TargetResult::success();
        for (const std::string& file : mSettings.identityFiles) {
            ssh_key key = nullptr;
            // A key file that is missing, unreadable or cannot be imported is passed over and the
            // next one tried. No passphrase is supplied.
            if (::access(file.c_str(), R_OK) != 0 ||
                ssh_pki_import_privkey_file(file.c_str(), nullptr, nullptr, nullptr, &key) != SSH_OK)
                continue;
            const int result = ssh_userauth_publickey(ssh, nullptr, key);
            // Freed before the result is looked at, so that both the return and the next round
            // leave no key behind.
            ssh_key_free(key);
            if (result == SSH_AUTH_SUCCESS)
                return TargetResult::success();
        }
    }
    const std::string who = (mAddress.user.empty() ? std::string() : mAddress.user + "@") + mAddress.host;
    // Both flags can be set; the plain password method is then the one used, and the interactive
    // one only serves servers that do not offer it.
    const bool password = methods & SSH_AUTH_METHOD_PASSWORD;
    const bool interactive = methods & SSH_AUTH_METHOD_INTERACTIVE;
    if (!password && !interactive)
        return TargetResult::failure("The server " + mAddress.host + " accepted none of the keys, and takes no password");
    std::optional<std::string> secret = mQuestions.password("Password for " + who);
    if (!secret)
        return TargetResult::failure("No password was given for " + who);
    int result = SSH_AUTH_DENIED;
    if (password) {
        result = ssh_userauth_password(ssh, nullptr, secret->c_str());
    } else {
        result = ssh_userauth_kbdint(ssh, nullptr, nullptr);
        // SSH_AUTH_INFO means the server has sent a round of prompts. Each prompt is answered with
        // the password, and the next call sends the answers. A round may hold no prompts at all
        // and still needs that call to move on.
        while (result == SSH_AUTH_INFO) {
            const int prompts = ssh_userauth_kbdint_getnprompts(ssh);
            for (int i = 0; i < prompts; ++i)
                ssh_userauth_kbdint_setanswer(ssh, static_cast<unsigned>(i), secret->c_str());
            result = ssh_userauth_kbdint(ssh, nullptr, nullptr);
        }
    }
    // Wiped before the result is looked at, so that success and refusal both leave the password
    // cleared.
    forget(*secret);
    if (result == SSH_AUTH_SUCCESS)
        return TargetResult::success();
    return TargetResult::failure("The server " + mAddress.host + " refused the password for " + who);
}

// Makes the folders from the top down, since an SFTP mkdir does not make missing parents: "a/b/c"
// makes "a", then "a/b", then "a/b/c".
TargetResult SftpTarget::makeFolder(const std::string& path)
{
    std::string made;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        made = path.substr(0, slash);
        const std::string remote = remotePath(made);
        // mkdir also fails for a folder that already exists, which is the usual case on a second
        // publish. Only when the name is not a folder afterwards is it a failure.
        if (sftp_mkdir(mConnection->sftp, remote.c_str(), 0755) != 0) {
            sftp_attributes there = sftp_stat(mConnection->sftp, remote.c_str());
            const bool isFolder = there && there->type == SSH_FILEXFER_TYPE_DIRECTORY;
            if (there)
                sftp_attributes_free(there);
            if (!isFolder)
                return TargetResult::failure(lostOr("The folder " + remote + " cannot be made on " + mAddress.host));
        }
        // No further slash means that the whole path was just handled.
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return TargetResult::success();
}

// Copies the local file in pieces of up to PieceBytes. Every way out of the loop reaches the two
// closes below, and the first failure is the one reported. A failed or cancelled upload leaves
// what was written at path, which is why runPublish passes a temporary name.
TargetResult SftpTarget::upload(const std::string& source, const std::string& path, const UploadProgress& progress)
{
    std::string reason;
    const int in = openRegularFile(source, reason);
    if (in < 0)
        return TargetResult::failure("The file " + source + " cannot be read: " + reason);
    const std::string remote = remotePath(path);
    // O_TRUNC empties what an interrupted try left under the same name, so no old bytes remain
    // behind a shorter file.
    sftp_file out = sftp_open(mConnection->sftp, remote.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!out) {
        ::close(in);
        return TargetResult::failure(lostOr("The file " + remote + " cannot be made on " + mAddress.host));
    }
    std::array<char, PieceBytes> buffer;
    std::int64_t sent = 0;
    std::string failure;
    for (;;) {
        // A read interrupted by a signal has moved nothing and is simply tried again.
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = "The file " + source + " cannot be read: " + std::strerror(errno);
            break;
        }
        if (got == 0)
            break;
        // One write may take less than it was given, so the rest is offered again until the piece
        // is out. An answer of 0 or less ends the tries, and the shortfall is then reported as a
        // failure.
        std::size_t written = 0;
        while (written < static_cast<std::size_t>(got)) {
            const ssize_t put = sftp_write(out, buffer.data() + written, static_cast<std::size_t>(got) - written);
            if (put <= 0)
                break;
            written += static_cast<std::size_t>(put);
        }
        if (written < static_cast<std::size_t>(got)) {
            failure = lostOr("The file " + remote + " cannot be written on " + mAddress.host);
            break;
        }
        // Progress counts whole pieces only: a file of 70000 bytes, read in full pieces, reports
        // 32768, 65536 and 70000. An empty file reports nothing.
        sent += got;
        if (progress && !progress(sent)) {
            // The caller knows from its own callback that it cancelled, so this word only has to
            // make the result a failure.
            failure = "cancelled";
            break;
        }
    }
    ::close(in);
    // The server may report a failed write only at the close, so its result counts as well. An
    // earlier failure is kept, as it is nearer to the cause.
    if (sftp_close(out) != SSH_NO_ERROR && failure.empty())
        failure = lostOr("The file " + remote + " cannot be written on " + mAddress.host);
    if (!failure.empty())
        return TargetResult::failure(failure);
    return TargetResult::success();
}

TargetResult SftpTarget::rename(const std::string& from, const std::string& to)
{
    const std::string remoteFrom = remotePath(from);
    const std::string remoteTo = remotePath(to);
    if (sftp_rename(mConnection->sftp, remoteFrom.c_str(), remoteTo.c_str()) == 0)
        return TargetResult::success();
    // A server without an atomic replacing rename: the old file goes first,
    // and for that moment the name is missing, never cut.
    if (ssh_is_connected(mConnection->ssh) && sftp_unlink(mConnection->sftp, remoteTo.c_str()) == 0 &&
        sftp_rename(mConnection->sftp, remoteFrom.c_str(), remoteTo.c_str()) == 0)
        return TargetResult::success();
    return TargetResult::failure(lostOr("The file " + remoteTo + " cannot be put in place on " + mAddress.host));
}

TargetResult SftpTarget::remove(const std::string& path)
{
    const std::string remote = remotePath(path);
    // A file already gone counts as deleted. This lets a publish that was interrupted between the
    // deletion and its journal entry run the same deletion again.
    if (sftp_unlink(mConnection->sftp, remote.c_str()) == 0 || sftp_get_error(mConnection->sftp) == SSH_FX_NO_SUCH_FILE)
        return TargetResult::success();
    return TargetResult::failure(lostOr("The file " + remote + " cannot be deleted on " + mAddress.host));
}

// Lists one folder and then those below it. folder is the remote path to open, while prefix is the
// same place relative to the target, empty or ending in "/": for "/www/img" the prefix is "img/",
// and "a.png" is listed as "img/a.png".
TargetResult SftpTarget::listFolder(const std::string& folder, const std::string& prefix, std::vector<ListedFile>& files,
                                    int depth)
{
    if (depth > MaxFolderDepth)
        return TargetResult::success();
    sftp_dir dir = sftp_opendir(mConnection->sftp, folder.c_str());
    if (!dir)
        return TargetResult::failure(lostOr("The folder " + folder + " cannot be listed on " + mAddress.host));
    // Subfolders are only noted while reading and entered after the close, so one directory handle
    // is open at a time however deep the tree goes.
    std::vector<std::string> folders;
    while (sftp_attributes entry = sftp_readdir(mConnection->sftp, dir)) {
        const std::string name = entry->name ? entry->name : "";
        if (name != "." && name != "..") {
            // Only regular files and folders count; an entry of another type, such as a symbolic
            // link, is neither listed nor followed. The time comes in whole seconds and is widened
            // to 64 bits before it is multiplied into nanoseconds.
            if (entry->type == SSH_FILEXFER_TYPE_REGULAR)
                files.push_back({prefix + name, static_cast<std::int64_t>(entry->size),
                                 static_cast<std::int64_t>(entry->mtime) * 1000000000});
            else if (entry->type == SSH_FILEXFER_TYPE_DIRECTORY)
                folders.push_back(name);
        }
        sftp_attributes_free(entry);
    }
    // sftp_readdir returns null both at the end and on an error, and only this test tells them
    // apart. It has to come before sftp_closedir, which frees dir.
    const bool complete = sftp_dir_eof(dir);
    sftp_closedir(dir);
    if (!complete)
        return TargetResult::failure(lostOr("The folder " + folder + " cannot be listed on " + mAddress.host));
    // The first subfolder that fails ends the listing, leaving in files what was gathered up to
    // then.
    for (const std::string& name : folders)
        if (TargetResult listed = listFolder(folder + "/" + name, prefix + name + "/", files, depth + 1); !listed)
            return listed;
    return TargetResult::success();
}

TargetResult SftpTarget::list(std::vector<ListedFile>& files) { return listFolder(mAddress.path, "", files, 0); }

} // namespace webloom
