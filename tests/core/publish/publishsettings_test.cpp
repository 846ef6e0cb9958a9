#include "core/publish/publishsettings.h"

#include "publishfixture.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

TEST(PublishSettings, WhatIsWrittenIsReadBack)
{
    TemporaryFolder site;
    PublishSettings settings;
    std::string problem;
    settings.targets.push_back({"live", *parsePublishAddress("sftp://me@example.org/var/www", problem)});
    settings.targets.push_back({"backup", *parsePublishAddress("/mnt/backup/site", problem)});
    settings.extraFiles = {"robots.txt", "downloads/**"};
    settings.exclusions = {"drafts/*"};
    settings.deletionLimit = {50, 25};
    ASSERT_TRUE(writePublishSettings(site.path(), settings));

    const PublishSettingsRead read = readPublishSettings(site.path());
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.settings.targets.size(), 2u);
    EXPECT_EQ(read.settings.target("live")->address.text(), "sftp://me@example.org/var/www");
    EXPECT_EQ(read.settings.target("backup")->address.path, "/mnt/backup/site");
    EXPECT_EQ(read.settings.target("nothing"), nullptr);
    EXPECT_EQ(read.settings.extraFiles, settings.extraFiles);
    EXPECT_EQ(read.settings.exclusions, settings.exclusions);
    EXPECT_EQ(read.settings.deletionLimit.maxFiles, 50u);
    EXPECT_EQ(read.settings.deletionLimit.maxPercent, 25u);
    EXPECT_EQ(publishSettingsText(read.settings), publishSettingsText(settings));
}

TEST(PublishSettings, AMissingFileHasNoTargetsAndABadLineIsToldByItsNumber)
{
    TemporaryFolder site;
    const PublishSettingsRead missing = readPublishSettings(site.path());
    EXPECT_EQ(missing.error, "");
    EXPECT_TRUE(missing.settings.targets.empty());
    EXPECT_EQ(missing.settings.deletionLimit.maxFiles, 20u);
    EXPECT_EQ(missing.settings.deletionLimit.maxPercent, 10u);

    const std::pair<const char*, const char*> bad[] = {
        {"# targets\ntarget live sftp://me:pw@host/\n", ":2: a password does not belong"},
        {"target live /srv\ntarget live /srv2\n", ":2: the target live is named twice"},
        {"target .hidden /srv\n", ":1: the target name"},
        {"max-deletions many\n", ":1: max-deletions"},
        {"\nupload everything\n", ":2: the line is no setting"},
    };
    for (const auto& [text, reason] : bad) {
        writeTestFile(site / ".webloom-publish", text);
        const PublishSettingsRead read = readPublishSettings(site.path());
        EXPECT_NE(read.error.find(reason), std::string::npos) << text << " gave " << read.error;
        EXPECT_EQ(read.error.find("pw@"), std::string::npos);
    }
}

TEST(PublishSettings, PatternsMatchPathsRelativeToTheSite)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"robots.txt", "robots.txt", true},
        {"robots.txt", "sub/robots.txt", false},
        {"*.pdf", "paper.pdf", true},
        {"*.pdf", "docs/paper.pdf", false},
        {"**.pdf", "docs/paper.pdf", true},
        {"docs/**", "docs/a/b.txt", true},
        {"docs/*", "docs/a/b.txt", false},
        {"img?.gif", "img1.gif", true},
        {"img?.gif", "img/.gif", false},
    };
    for (const auto& [pattern, path, matches] : cases)
        EXPECT_EQ(pathMatches(pattern, path), matches) << pattern << " " << path;
}

TEST(PublishSettings, TheDeletionLimitIsPassedByMoreThanEitherNumber)
{
    const DeletionLimit limit; // 20 files or 10 %
    EXPECT_FALSE(limit.exceededBy(0, 0));
    EXPECT_FALSE(limit.exceededBy(10, 100));
    EXPECT_TRUE(limit.exceededBy(11, 100));
    EXPECT_FALSE(limit.exceededBy(20, 1000));
    EXPECT_TRUE(limit.exceededBy(21, 1000));
    EXPECT_TRUE(limit.exceededBy(1, 5));
    EXPECT_FALSE((DeletionLimit{20, 100}).exceededBy(5, 5));
}

} // namespace
} // namespace webloom
