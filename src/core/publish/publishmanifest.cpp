/*
 * Keeps what was published to one address in two files of the site's state folder: a manifest that
 * save replaces as a whole, and a journal that gains a line with each recordUpload or
 * recordDeletion. read takes the manifest and replays the journal over it, so changes recorded
 * since the last save outlive a publish that was stopped. save drops the journal once the new
 * manifest is written. Entries take one line each, with the path last and escaped, so that it may
 * hold spaces and line ends.
 */
#include "core/publish/publishmanifest.h"

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"
#include "core/recovery/contentdigest.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr std::string_view ManifestSignature = "webloom-publish-manifest 1";
// 256 MiB, the bound given for reading the manifest and the journal alike.
constexpr std::size_t MaxManifestBytes = std::size_t(256) << 20;

// Takes a number and the one space after it off the front of text, which stays as it was on
// failure. A number at the very end is refused, since another field has to follow.
template <typename Number>
bool takeNumber(std::string_view& text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data() + text.size() || *end != ' ')
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

bool takeWord(std::string_view& text, std::string& word)
{
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return false;
    word = std::string(text.substr(0, space));
    text.remove_prefix(space + 1);
    return true;
}

// An entry without a hash, of size 12 and time 2000000005, for "a b.html" becomes "- 12 2000000005
// a b.html". readEntry turns the "-" back into an empty hash.
std::string entryFields(const std::string& path, const ManifestEntry& entry)
{
    return (entry.hash.empty() ? std::string("-") : entry.hash) + " " + std::to_string(entry.size) + " " +
           std::to_string(entry.modifiedNs) + " " + escapedManifestPath(path);
}

// Reads "HASH SIZE TIME PATH" into files; false for a line that is not one.
bool readEntry(std::string_view text, std::map<std::string, ManifestEntry>& files)
{
    ManifestEntry entry;
    // The fields come off in the order entryFields writes them, and all that is left is the path,
    // spaces included.
    if (!takeWord(text, entry.hash) || !takeNumber(text, entry.size) || !takeNumber(text, entry.modifiedNs) ||
        text.empty())
        return false;
    if (entry.hash == "-")
        entry.hash.clear();
    // A path met again replaces its earlier entry, which is how a journal line overrides the
    // manifest.
    files.insert_or_assign(unescapedManifestPath(text), std::move(entry));
    return true;
}

// Calls take for each whole line of text; a last line without its line
// end, cut by a kill, is left out.
template <typename Take>
void forEachLine(std::string_view text, Take take)
{
    for (;;) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return;
        take(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// "50% off" followed by a line end becomes "50%25 off%0A", so a path cannot break its line. "%" is
// escaped too, or a path that really holds "%0A" would be read back as a line end. UTF-8 bytes
// above 0x7f pass unchanged.
std::string escapedManifestPath(std::string_view path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '%') {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string unescapedManifestPath(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is kept as it stands.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

ManifestStore::ManifestStore(const std::string& siteFolder, const std::string& address) : mAddress(address)
{
    mFolder = siteFolder;
    if (mFolder.empty() || mFolder.back() != '/')
        mFolder += '/';
    mFolder += PublishStateFolderName;
    // Each address gets its own pair of files. As the digest is cut to 16 characters, the address
    // line inside the manifest guards against two addresses sharing a name.
    const std::string name = contentDigest(address).substr(0, 16);
    mManifestPath = mFolder + "/" + name + ".manifest";
    mJournalPath = mFolder + "/" + name + ".journal";
}

PublishManifest ManifestStore::read() const
{
    PublishManifest manifest;
    manifest.address = mAddress;
    const FileContents contents = readWholeFile(mManifestPath, MaxManifestBytes);
    int lineNumber = 0;
    bool usable = !contents.error;
    // The first line must be the signature and the second the address. One line that fails makes
    // usable false for all that follow, so a damaged manifest is dropped whole, not used in part.
    forEachLine(usable ? std::string_view(contents.bytes) : std::string_view(), [&](std::string_view line) {
        ++lineNumber;
        if (lineNumber == 1)
            usable = line == ManifestSignature;
        else if (lineNumber == 2)
            usable = usable && line == "address " + mAddress;
        else if (usable)
            usable = readEntry(line, manifest.files);
    });
    // The count is needed because an empty file, or one with the signature alone, leaves usable
    // true.
    manifest.found = usable && lineNumber >= 2;
    if (!manifest.found)
        manifest.files.clear();
    // The journal is replayed even when no manifest was found, in the order written, so the last
    // line about a path decides. Here a line that cannot be read is skipped on its own.
    const FileContents journal = readWholeFile(mJournalPath, MaxManifestBytes);
    if (!journal.error) {
        forEachLine(journal.bytes, [&](std::string_view line) {
            if (line.starts_with("U "))
                (void)readEntry(line.substr(2), manifest.files);
            else if (line.starts_with("D "))
                manifest.files.erase(unescapedManifestPath(line.substr(2)));
        });
    }
    return manifest;
}

bool ManifestStore::makeFolder() const
{
    // mkdir makes one level only, so the site's folder has to exist already.
    if (::mkdir(mFolder.c_str(), 0755) == 0 || errno == EEXIST) {
        struct stat status {};
        // A link in its place could send the state elsewhere.
        return ::lstat(mFolder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    }
    return false;
}

bool ManifestStore::append(const std::string& line)
{
    if (!makeFolder())
        return false;
    const int fd = ::open(mJournalPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::string_view rest = line;
    bool written = true;
    while (!rest.empty()) {
        const ssize_t put = ::write(fd, rest.data(), rest.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            written = false;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(put));
    }
    // close stands first in the condition so that it runs even after a failed write.
    return ::close(fd) == 0 && written;
}

bool ManifestStore::recordUpload(const std::string& path, const ManifestEntry& entry)
{
    return append("U " + entryFields(path, entry) + "\n");
}

bool ManifestStore::recordDeletion(const std::string& path) { return append("D " + escapedManifestPath(path) + "\n"); }

WriteResult ManifestStore::save(const PublishManifest& manifest)
{
    if (!makeFolder())
        return WriteResult::failure("the folder " + mFolder + " cannot be made");
    std::string text(ManifestSignature);
    text += "\naddress " + mAddress + "\n";
    for (const auto& [path, entry] : manifest.files)
        text += entryFields(path, entry) + "\n";
    WriteResult written = writeFileAtomically(mManifestPath, text, FileRole::Output);
    // The journal may go only once the new manifest is in place. If the program stops between the
    // two steps, the next read replays the old lines, which changes nothing when the manifest
    // already holds their outcome.
    if (written)
        ::unlink(mJournalPath.c_str());
    return written;
}

} // namespace webloom
