/*
 * Collects what a site sends to its target: walks the folder, compiles the pages that are not
 * excluded, and records their HTML, the files they use and then the extra files in one map keyed
 * by relative path. The map keeps a path from being listed twice and puts the result in path
 * order. Failures are added to the errors and gathering goes on, so one run can report several.
 * Relative paths are cut off by the folder's length, so the folder is normalized and stripped of
 * its trailing slash first.
 */
#include "core/publish/sitecontents.h"

#include "core/check/sitefiles.h"
#include "core/check/usedfiles.h"
#include "core/files/atomicfile.h"
#include "core/files/filestamp.h"
#include "core/files/pagefilereader.h"
#include "core/files/picturepath.h"
#include "core/files/wholefile.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"
#include "core/publish/filedigest.h"
#include "core/recovery/contentdigest.h"
#include "core/site/sitewalk.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

namespace webloom {

namespace {

// Looks at the first character of each step: "a/.git/x" is true at the second step, while "a.b/c"
// is false because its dot is inside a name.
bool hasDotStep(std::string_view relative)
{
    std::size_t start = 0;
    while (start < relative.size()) {
        if (relative[start] == '.')
            return true;
        const std::size_t slash = relative.find('/', start);
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return false;
}

bool excluded(const PublishSettings& settings, std::string_view relative)
{
    return std::any_of(settings.exclusions.begin(), settings.exclusions.end(),
                       [&](const std::string& pattern) { return pathMatches(pattern, relative); });
}

// Good for one gathering: take() moves the contents out. The settings and output are held by
// reference and must outlive it.
class SiteGathering {
public:
    SiteGathering(const std::string& folder, const PublishSettings& settings, const HtmlOutput& output)
        : mSettings(settings), mOutput(output)
    {
        mContents.folder = folder;
    }

    SiteContents take()
    {
        const SiteListing listing = listSite(mContents.folder + "/");
        mContents.errors.insert(mContents.errors.end(), listing.problems.begin(), listing.problems.end());
        if (listing.cutShort)
            mContents.errors.push_back("The site " + mContents.folder + " is too large to be walked whole");
        for (const std::string& page : listing.pages) {
            const std::string relative = page.substr(listing.root.size());
            if (!excluded(mSettings, relative))
                addPage(relative);
        }
        // An exclusion wins over an extra file pattern that matches the same path. Files already
        // entered by a page are left as they are by addFile.
        for (const std::string& other : listing.others) {
            const std::string relative = other.substr(listing.root.size());
            if (!excluded(mSettings, relative) &&
                std::any_of(mSettings.extraFiles.begin(), mSettings.extraFiles.end(),
                            [&](const std::string& pattern) { return pathMatches(pattern, relative); }))
                addFile(relative, false);
        }
        for (auto& [path, file] : mFiles)
            mContents.files.push_back(std::move(file));
        return std::move(mContents);
    }

private:
    std::string absolute(const std::string& relative) const { return mContents.folder + "/" + relative; }

    void addPage(const std::string& relative)
    {
        const std::string pagePath = absolute(relative);
        // Entered before the read, so pages also names a page that then turns out to be
        // unreadable.
        mContents.pages.push_back(pagePath);
        const PageFileReadResult read = readPageFile(pagePath);
        if (isRefused(read.status)) {
            mContents.errors.push_back(read.message);
            return;
        }
        HtmlOutput output = mOutput;
        output.version = OutputVersion::Server;
        output.pageName.clear();
        output = outputForPage(std::move(output), pagePath);
        const std::string html = compilePage(read.page, output);
        const std::string htmlPath = htmlFilePath(pagePath);
        // Writing only on a difference leaves an up-to-date HTML file and its modification time
        // alone. A failed read, as of a missing file, counts as a difference.
        const FileContents old = readWholeFile(htmlPath);
        if (old.error || old.bytes != html) {
            const WriteResult written = writeFileAtomically(htmlPath, html, FileRole::Derived);
            if (!written) {
                mContents.errors.push_back("The HTML file " + htmlPath + " cannot be written: " + written.error());
                return;
            }
        }
        const std::string htmlRelative = htmlPath.substr(mContents.folder.size() + 1);
        SiteFile file;
        file.path = htmlRelative;
        file.source = htmlPath;
        file.isPage = true;
        // Size and hash can come from memory because the file now holds these bytes, written or
        // found equal. The stamp must be taken after the write to be that of the new file.
        file.size = static_cast<std::int64_t>(html.size());
        file.hash = contentDigest(html);
        file.modifiedNs = fileStamp(htmlPath).modifiedNs;
        // An earlier page may have entered this HTML file as one it uses, with isPage false and
        // the digest of its old bytes. insert_or_assign replaces that entry, where emplace would
        // keep it.
        mFiles.insert_or_assign(htmlRelative, std::move(file));
        for (const std::string& used : filesUsedByPage(read.page, pageFolder(pagePath)))
            addUsedFile(pagePath, used);
        // The icon the page's HTML names goes with it, or the server answers
        // the browser's request for it with an error.
        if (!output.siteIcon.empty())
            addUsedFile(pagePath, pageFolder(pagePath) + output.siteIcon);
    }

    void addUsedFile(const std::string& pagePath, const std::string& used)
    {
        if (used.empty() || used.front() != '/')
            return; // a Windows path of the original platform, never a file here
        // Normalized before the prefix test, or "/site/a/../../x.png" would pass as inside "/site"
        // though it is "/x.png". The slash in the prefix keeps "/site2/x.png" out as well.
        const std::string path = lexicallyNormalPath(used);
        if (!path.starts_with(mContents.folder + "/")) {
            if (fileStamp(path).exists)
                mContents.warnings.push_back(pagePath + " uses " + path +
                                             ", which lies outside the site folder: it is not published");
            return;
        }
        const std::string relative = path.substr(mContents.folder.size() + 1);
        // These are passed over without a warning. The dot test sees only the part below the site
        // folder, so a dot folder above the site does no harm.
        if (relative.empty() || relative.back() == '/' || isPageFileName(relative) || hasDotStep(relative) ||
            excluded(mSettings, relative) || mFiles.count(relative))
            return;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            return; // a missing file is the check's to report
        addFile(relative, false);
    }

    void addFile(const std::string& relative, bool isPage)
    {
        if (mFiles.count(relative))
            return;
        SiteFile file;
        file.path = relative;
        file.source = absolute(relative);
        file.isPage = isPage;
        // Size, hash and time come from one digest call. A file that cannot be read becomes an
        // error and gets no entry.
        const std::optional<FileDigest> digest = digestOfFile(file.source);
        if (!digest) {
            mContents.errors.push_back("The file " + file.source + " cannot be read");
            return;
        }
        file.size = digest->size;
        file.hash = digest->hash;
        file.modifiedNs = digest->modifiedNs;
        mFiles.emplace(relative, std::move(file));
    }

    const PublishSettings& mSettings;
    const HtmlOutput& mOutput;
    SiteContents mContents;
    std::map<std::string, SiteFile> mFiles;
};

} // namespace

SiteContents gatherSite(const std::string& siteFolder, const PublishSettings& settings, const HtmlOutput& output)
{
    std::error_code error;
    std::string folder = lexicallyNormalPath(std::filesystem::absolute(siteFolder, error).string());
    // The size test leaves a lone "/" standing instead of making the folder empty.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return SiteGathering(folder, settings, output).take();
}

std::string siteFolderOfPages(const std::vector<std::string>& pagePaths)
{
    if (pagePaths.empty())
        return {};
    std::error_code error;
    const std::string page = std::filesystem::absolute(pagePaths.front(), error).string();
    // The page path is normalized before its last step is cut off, so dot steps are resolved
    // first: "/w/site/../b/p.wbl" gives "/w/b". No page at all gives an empty folder.
    std::string folder = lexicallyNormalPath(pageFolder(lexicallyNormalPath(page)));
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace webloom
