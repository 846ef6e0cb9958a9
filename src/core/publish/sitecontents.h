#pragma once

#include "core/html/htmloutput.h"
#include "core/publish/publishsettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace webloom {

// One file a publish puts on its target.
struct SiteFile {
    std::string path;   // relative to the site, "/" between folders: where it goes on the target
    std::string source; // the absolute path of the file on this computer
    bool isPage = false; // a page's compiled HTML, put in place after what pages use
    std::int64_t size = 0;
    std::string hash; // ContentDigest of the bytes
    std::int64_t modifiedNs = 0;
};

// What publishing the site sends, and what stops it or should be known first.
struct SiteContents {
    std::string folder;             // the site folder, absolute, without a trailing "/"
    std::vector<std::string> pages; // the page files (absolute), in path order
    std::vector<SiteFile> files;    // in path order
    // Why the site cannot be published as it is: a page that cannot be read
    // or whose HTML cannot be written. Each names its file.
    std::vector<std::string> errors;
    // What will not look as on this computer: a file a page uses that lies
    // outside the site, and is not published.
    std::vector<std::string> warnings;
};

// Gathers what is published of the site in siteFolder: the compiled HTML of
// every page file (".wbl", any case) under it, compiled with output in the Server
// version first where the HTML file is missing or differs from what the
// compiler now gives; the local files the pages use inside the site; the
// extra files of the settings; never a page file, a dot file or anything in
// a dot folder, nor an excluded file. The folders are walked as the site
// walk does (listSite): links followed for reading, each folder once.
SiteContents gatherSite(const std::string& siteFolder, const PublishSettings& settings, const HtmlOutput& output);

// The site folder of the page files given: the folder of the first one
// (absolute, without a trailing "/").
std::string siteFolderOfPages(const std::vector<std::string>& pagePaths);

} // namespace webloom
