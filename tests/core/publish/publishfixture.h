#pragma once

#include "core/files/atomicfile.h"
#include "core/publish/foldertarget.h"
#include "core/publish/publishplan.h"
#include "core/publish/publishrun.h"
#include "core/publish/sitecontents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace webloom {

// A folder of the test's own under /tmp, made private, removed with it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        char pattern[] = "/tmp/webloom-publish-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        mPath = made ? made : "";
    }
    ~TemporaryFolder()
    {
        std::error_code error;
        std::filesystem::permissions(mPath, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(mPath, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return mPath; }
    std::string operator/(const std::string& name) const { return mPath + "/" + name; }

private:
    std::string mPath;
};

// A page file titled title that shows the picture at picturePath (also its
// server location), or no picture when it is empty.
inline std::string pageFileText(const std::string& title, const std::string& picturePath = {})
{
    std::string text = "WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\nFile Version:1.00\nWebloom 1.00\n" + title + "\n\n\n";
    if (!picturePath.empty())
        text += "5\n!#$2FFFB\nPicture0\n" + picturePath + "\n" + picturePath + "\nA picture\n";
    text += "3\n!@#NFFF\nText0\nSome text of " + title + "\n";
    // Page files end their lines with CR LF.
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

inline void writeTestFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readTestFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Plans and runs one publish of the site in siteFolder to the folder
// targetFolder, as webloom-publish does without its check.
struct FolderPublish {
    PublishPlan plan;
    PublishOutcome outcome;
    std::string openError;
};

inline FolderPublish publishToFolder(const std::string& siteFolder, const std::string& targetFolder,
                                     const PublishProgressListener& listener = {},
                                     const DeletionLimit& limit = DeletionLimit{100, 100})
{
    FolderPublish result;
    const SiteContents site = gatherSite(siteFolder, PublishSettings{}, HtmlOutput{});
    FolderTarget target(targetFolder);
    if (const TargetResult opened = target.open(); !opened) {
        result.openError = opened.error();
        return result;
    }
    ManifestStore store(site.folder, targetFolder);
    PublishManifest manifest;
    EXPECT_TRUE(planForTarget(site, target, store, limit, manifest, result.plan));
    if (!result.plan.deletionsRefused)
        result.outcome = runPublish(result.plan, target, store, manifest, listener);
    return result;
}

} // namespace webloom
