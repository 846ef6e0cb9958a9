/*
 * Reads each page file in turn and checks it for Server output against a record of the site that
 * grows as the loop goes. A page that cannot be read counts as one error and is not checked.
 */
#include "core/publish/sitecheck.h"

#include "core/check/pagecheck.h"
#include "core/files/pagefilereader.h"

namespace webloom {

SiteCheck checkSitePages(const std::vector<std::string>& pagePaths, const HtmlOutput& output)
{
    HtmlOutput server = output;
    server.version = OutputVersion::Server;
    SiteFiles site;
    SiteCheck check;
    for (const std::string& path : pagePaths) {
        PageFindings page;
        page.page = path;
        const PageFileReadResult read = readPageFile(path);
        if (isRefused(read.status)) {
            page.readError = read.message;
            ++check.errors;
            check.pages.push_back(std::move(page));
            continue;
        }
        // The page joins site before its own check, so checkPage is given it together with the
        // readable pages before it.
        site.addPage(path, read.page);
        page.findings = checkPage({read.page, path, read.objectLines}, server, site);
        for (const Finding& finding : page.findings)
            ++(finding.level == FindingLevel::Error ? check.errors : check.warnings);
        if (!page.findings.empty())
            check.pages.push_back(std::move(page));
    }
    return check;
}

} // namespace webloom
