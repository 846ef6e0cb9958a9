/*
 * Keeps the user's own words in a text file, one a line, with a copy in memory in the file's
 * order. load replaces the copy with what the file holds. add builds the new file from the copy
 * plus the new word, so load has to come first: on a fresh object, add would write a list of that
 * one word over the file.
 */
#include "core/spelling/personalwords.h"

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace webloom {

namespace {

// The list is a few thousand words at most; a larger file is not one.
constexpr std::size_t MaxListBytes = std::size_t(4) << 20;

std::string cannotWrite(const std::string& path, const std::string& reason)
{
    return "The personal word list " + path + " cannot be written: " + reason;
}

// Makes each missing folder of path's folders, readable by the user only.
bool makeFolders(const std::string& path, std::string& reason)
{
    // The search starts past the root's slash, and what follows the last slash is the file itself:
    // "/a/b/words" makes /a, then /a/b.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        // A folder that already exists is the usual case and no error.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            reason = std::strerror(errno);
            return false;
        }
    }
    return true;
}

} // namespace

std::string personalWordsPath(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && xdgDataHome[0] == '/')
        return std::string(xdgDataHome) + "/webloom/words";
    if (home && home[0] == '/') {
        std::string folder = home;
        // Spares a doubled slash: "/home/u/" gives "/home/u/.local/share/webloom/words".
        if (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder + "/.local/share/webloom/words";
    }
    return {};
}

std::optional<std::string> PersonalWords::load()
{
    // Cleared before anything can fail, so a failed load leaves no words of an earlier one.
    mWords.clear();
    struct stat status {};
    // lstat looks at the link itself, so a dangling link is not taken for a list that does not
    // exist yet. An empty path also gives ENOENT and thus an empty list.
    if (::lstat(mPath.c_str(), &status) != 0 && errno == ENOENT)
        return std::nullopt;
    const FileContents contents = readWholeFile(mPath, MaxListBytes);
    if (contents.error)
        return "The personal word list " + mPath + " cannot be read: " + *contents.error;
    std::string_view rest = contents.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view word = rest.substr(0, end);
        // Lets a list saved with Windows line ends give the same words.
        if (!word.empty() && word.back() == '\r')
            word.remove_suffix(1);
        if (!word.empty() && std::find(mWords.begin(), mWords.end(), word) == mWords.end())
            mWords.emplace_back(word);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return std::nullopt;
}

WriteResult PersonalWords::add(std::string_view word)
{
    // A line break inside a word would make two words of it at the next load, and load strips a
    // closing "\r".
    if (word.empty() || word.find('\n') != std::string_view::npos || word.find('\r') != std::string_view::npos)
        return WriteResult::failure(cannotWrite(mPath, "a word is one line of text"));
    // Tested before the path, so a word already held succeeds even when no data folder is set.
    if (std::find(mWords.begin(), mWords.end(), word) != mWords.end())
        return WriteResult::success();
    if (mPath.empty() || mPath.front() != '/')
        return WriteResult::failure(cannotWrite(mPath, "no data folder is set (XDG_DATA_HOME or HOME)"));
    std::string reason;
    if (!makeFolders(mPath, reason))
        return WriteResult::failure(cannotWrite(mPath, reason));
    std::string contents;
    for (const std::string& held : mWords)
        contents += held + '\n';
    contents += std::string(word) + '\n';
    WriteResult written = writeFileAtomically(mPath, contents, FileRole::Kept);
    if (!written)
        return WriteResult::failure(cannotWrite(mPath, written.error()));
    // Kept only after the write, so the copy does not run ahead of the file.
    mWords.emplace_back(word);
    return written;
}

} // namespace webloom
