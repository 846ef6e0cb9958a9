#include "core/publish/publishplan.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

SiteFile siteFile(const std::string& path, bool isPage, const std::string& hash, std::int64_t size = 10,
                  std::int64_t modified = 100)
{
    SiteFile file;
    file.path = path;
    file.source = "/site/" + path;
    file.isPage = isPage;
    file.hash = hash;
    file.size = size;
    file.modifiedNs = modified;
    return file;
}

std::vector<std::string> pathsOf(const std::vector<SiteFile>& files)
{
    std::vector<std::string> paths;
    for (const SiteFile& file : files)
        paths.push_back(file.path);
    return paths;
}

TEST(PublishPlan, SendsNewAndChangedFilesPagesLastAndDeletesOnlyWhatLeftTheSite)
{
    SiteContents site;
    site.files = {siteFile("a.htm", true, "A2"), siteFile("b.htm", true, "B"), siteFile("logo.gif", false, "L"),
                  siteFile("new.gif", false, "N"), siteFile("sub/z.htm", true, "Z")};
    PublishManifest manifest;
    manifest.files["a.htm"] = {10, "A1", 1};
    manifest.files["b.htm"] = {10, "B", 1};
    manifest.files["logo.gif"] = {10, "L", 1};
    manifest.files["gone.htm"] = {10, "G", 1};
    const PublishPlan plan = planPublish(site, manifest, DeletionLimit{20, 50});
    EXPECT_EQ(pathsOf(plan.uploads), (std::vector<std::string>{"new.gif", "a.htm", "sub/z.htm"}));
    EXPECT_EQ(plan.deletions, std::vector<std::string>{"gone.htm"});
    EXPECT_EQ(plan.unchanged, 2u);
    EXPECT_EQ(plan.uploadBytes, 30);
    EXPECT_FALSE(plan.deletionsRefused);
    EXPECT_TRUE(planPublish(site, manifest, DeletionLimit{20, 10}).deletionsRefused) << "1 of 4 is 25 %";
    EXPECT_TRUE(planPublish(site, manifest, DeletionLimit{0, 100}).deletionsRefused);
}

TEST(PublishPlan, AManifestRebuiltFromTheListingKeepsOutFilesNotInTheSiteAndComparesSizeAndTime)
{
    SiteContents site;
    site.files = {siteFile("absent.gif", false, "A"), siteFile("newer-here.gif", false, "N", 10, 300),
                  siteFile("resized.htm", true, "R", 12, 100), siteFile("same.htm", true, "S", 10, 100)};
    const std::vector<ListedFile> listed = {{"same.htm", 10, 200},
                                            {"resized.htm", 10, 200},
                                            {"newer-here.gif", 10, 200},
                                            {"someone-elses.html", 5, 1},
                                            {"stats/today.txt", 5, 1}};
    PublishManifest manifest;
    addListing(manifest, listed, site);
    EXPECT_EQ(manifest.files.size(), 3u);
    const PublishPlan plan = planPublish(site, manifest, DeletionLimit{});
    EXPECT_EQ(pathsOf(plan.uploads), (std::vector<std::string>{"absent.gif", "newer-here.gif", "resized.htm"}));
    EXPECT_TRUE(plan.deletions.empty()) << "files of the target that the site never had are never deleted";
    EXPECT_EQ(plan.unchanged, 1u);
}

TEST(PublishPlan, TheTemporaryNameIsADotFileInTheSameFolder)
{
    EXPECT_EQ(temporaryUploadPath("index.htm"), ".index.htm.webloom-upload");
    EXPECT_EQ(temporaryUploadPath("a b/c\xc3\xa9.gif"), "a b/.c\xc3\xa9.gif.webloom-upload");
}

} // namespace
} // namespace webloom
