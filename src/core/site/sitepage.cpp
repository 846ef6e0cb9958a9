/*
 * Turns a parsed page into the site's view of it. sitePageOf walks the page's links and passes
 * each address to linkedFile, which picks the resolver by the place the address stands in.
 * pageFileOfHtml goes the other way from a compiled file's name to its page's.
 */
#include "core/site/sitepage.h"

#include "core/check/linktarget.h"
#include "core/check/sitefiles.h"
#include "core/files/picturepath.h"
#include "core/model/pagelabels.h"

namespace webloom {

std::string linkedFile(LinkPlace place, const std::string& text, const std::string& folder, bool* hasFragment,
                       std::string* label)
{
    if (text.empty())
        return {};
    switch (place) {
    case LinkPlace::Background:
    case LinkPlace::Picture: {
        // Resolved as a plain path: hasFragment and label stay as the caller set them.
        const std::string path = resolvedLocalPath(text, folder);
        return path.starts_with('/') ? lexicallyNormalPath(path) : std::string();
    }
    case LinkPlace::BackgroundServer:
    case LinkPlace::PictureServer:
    case LinkPlace::Anchor:
    case LinkPlace::ListItem:
        break;
    }
    const std::optional<LocalLinkTarget> local = localLinkTarget(text, folder);
    if (!local)
        return {};
    if (hasFragment)
        *hasFragment = local->hasFragment;
    if (label)
        *label = local->label;
    return local->path.starts_with('/') ? lexicallyNormalPath(local->path) : std::string();
}

std::string pageFileOfHtml(const std::string& path)
{
    constexpr std::string_view Extension = ".htm";
    const std::size_t slash = path.rfind('/');
    if (path.size() <= Extension.size() || !path.ends_with(Extension) ||
        (slash != std::string::npos && slash + 1 + Extension.size() > path.size()))
        return {};
    return path.substr(0, path.size() - Extension.size()) + ".wbl";
}

SitePage sitePageOf(const std::string& pagePath, const PageRecord& page)
{
    SitePage site;
    site.path = lexicallyNormalPath(pagePath);
    site.title = page.title();
    site.objectCount = page.count();
    site.labels = labelNames(page);
    // Taken from the normalised path, since relative addresses are resolved against this folder.
    const std::string folder = pageFolder(site.path);
    forEachPageLink(page, [&](const PageLink& link) {
        // Only empty addresses are dropped; one that leads to no file here is kept with an empty
        // target, so the count of links can exceed the count of targets.
        if (link.text->empty())
            return;
        SiteLink kept{link.place, link.object, link.item, link.line, *link.text, {}, false, {}};
        kept.target = linkedFile(link.place, kept.text, folder, &kept.hasFragment, &kept.label);
        site.links.push_back(std::move(kept));
    });
    return site;
}

} // namespace webloom
