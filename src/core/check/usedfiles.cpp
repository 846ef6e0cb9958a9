/*
 * Collects the local files a page depends on in one walk over its links. Pictures add one path,
 * anchors and list items add their target and possibly a page file beside it, and server places
 * add nothing. The list is moved out at the end.
 */
#include "core/check/usedfiles.h"

#include "core/check/linktarget.h"
#include "core/check/pagelinks.h"
#include "core/files/picturepath.h"

#include <algorithm>

namespace webloom {

namespace {

class UsedFiles {
public:
    explicit UsedFiles(const std::string& folder) : mFolder(folder) {}

    void addPicture(const std::string& storedPath)
    {
        if (!storedPath.empty())
            add(resolvedLocalPath(storedPath, mFolder));
    }

    void addLink(const std::string& target)
    {
        const std::optional<LocalLinkTarget> local = localLinkTarget(target, mFolder);
        // A target that is not local, or that resolves to an empty path, adds nothing.
        if (!local || local->path.empty())
            return;
        add(local->path);
        // An HTML file that a page file makes has its labels in that file.
        const std::size_t slash = local->path.rfind('/');
        // The dot must follow the last slash, or a dot in a folder name would pass for an
        // extension: "/a/page.html" adds "/a/page.wbl", "/a.b/page" adds no second path.
        const std::size_t dot = local->path.rfind('.');
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
            add(local->path.substr(0, dot) + ".wbl");
    }

    std::vector<std::string> take() { return std::move(mFiles); }

private:
    void add(std::string path)
    {
        if (std::find(mFiles.begin(), mFiles.end(), path) == mFiles.end())
            mFiles.push_back(std::move(path));
    }

    // Only a reference, so the folder string must outlive the collector.
    const std::string& mFolder;
    std::vector<std::string> mFiles;
};

} // namespace

std::vector<std::string> filesUsedByPage(const PageRecord& page, const std::string& folder)
{
    UsedFiles used(folder);
    forEachPageLink(page, [&](const PageLink& link) {
        switch (link.place) {
        case LinkPlace::Background:
        case LinkPlace::Picture:
            used.addPicture(*link.text);
            break;
        case LinkPlace::Anchor:
        case LinkPlace::ListItem:
            used.addLink(*link.text);
            break;
        case LinkPlace::BackgroundServer:
        case LinkPlace::PictureServer:
            break; // on the server, not on this computer
        }
    });
    return used.take();
}

} // namespace webloom
