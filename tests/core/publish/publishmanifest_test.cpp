#include "core/publish/publishmanifest.h"

#include "publishfixture.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

TEST(PublishManifest, NamesWithSpacesLineBreaksAndNonAsciiComeBackAsTheyWere)
{
    TemporaryFolder site;
    ManifestStore store(site.path(), "sftp://me@host/www");
    PublishManifest manifest;
    manifest.address = "sftp://me@host/www";
    manifest.files["a b/caf\xc3\xa9 100%.htm"] = {12, std::string(64, 'a'), 5};
    manifest.files["line\nbreak.gif"] = {3, std::string(64, 'b'), 6};
    manifest.files["listed.gif"] = {7, "", 8};
    ASSERT_TRUE(store.save(manifest));

    const PublishManifest read = store.read();
    EXPECT_TRUE(read.found);
    ASSERT_EQ(read.files.size(), 3u);
    EXPECT_EQ(read.files.at("a b/caf\xc3\xa9 100%.htm").size, 12);
    EXPECT_EQ(read.files.at("line\nbreak.gif").hash, std::string(64, 'b'));
    EXPECT_EQ(read.files.at("listed.gif").hash, "");
    EXPECT_EQ(read.files.at("listed.gif").modifiedNs, 8);
    EXPECT_EQ(unescapedManifestPath(escapedManifestPath("%41\t")), "%41\t");
}

TEST(PublishManifest, TheJournalOfAnInterruptedPublishCountsUpToItsLastWholeLine)
{
    TemporaryFolder site;
    ManifestStore store(site.path(), "/srv/www");
    PublishManifest manifest;
    manifest.files["old.htm"] = {1, std::string(64, '1'), 1};
    manifest.files["kept.htm"] = {2, std::string(64, '2'), 2};
    ASSERT_TRUE(store.save(manifest));
    ASSERT_TRUE(store.recordUpload("new.htm", {3, std::string(64, '3'), 3}));
    ASSERT_TRUE(store.recordDeletion("old.htm"));
    // A kill in the middle of a line leaves it without its line end.
    const std::string journal = store.manifestPath().substr(0, store.manifestPath().size() - 9) + ".journal";
    std::ofstream(journal, std::ios::app) << "U " << std::string(64, '4') << " 4 4 cut";

    const PublishManifest read = store.read();
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.files.count("old.htm"), 0u);
    EXPECT_EQ(read.files.count("kept.htm"), 1u);
    EXPECT_EQ(read.files.count("new.htm"), 1u);
    EXPECT_EQ(read.files.count("cut"), 0u);

    ASSERT_TRUE(store.save(read));
    EXPECT_FALSE(std::filesystem::exists(journal)) << "a saved manifest holds the journal";
    EXPECT_EQ(store.read().files.size(), 2u);
}

TEST(PublishManifest, AFirstPublishStoppedBeforeItsManifestIsKnownByItsJournal)
{
    TemporaryFolder site;
    ManifestStore store(site.path(), "/srv/www");
    ASSERT_TRUE(store.recordUpload("sent.gif", {3, std::string(64, '3'), 3}));
    const PublishManifest read = store.read();
    EXPECT_FALSE(read.found) << "the rest is to be taken from the target's listing";
    EXPECT_EQ(read.files.count("sent.gif"), 1u);
}

TEST(PublishManifest, AManifestOfAnotherAddressOrNoneIsNotFound)
{
    TemporaryFolder site;
    EXPECT_FALSE(ManifestStore(site.path(), "/srv/a").read().found);
    ManifestStore store(site.path(), "/srv/a");
    PublishManifest manifest;
    manifest.files["x.htm"] = {1, std::string(64, '1'), 1};
    ASSERT_TRUE(store.save(manifest));
    EXPECT_TRUE(ManifestStore(site.path(), "/srv/a").read().found);
    EXPECT_FALSE(ManifestStore(site.path(), "/srv/b").read().found);
    // A file of another program in its place is no manifest.
    writeTestFile(store.manifestPath(), "x.htm\n");
    EXPECT_FALSE(store.read().found);
    EXPECT_TRUE(store.read().files.empty());
}

} // namespace
} // namespace webloom
