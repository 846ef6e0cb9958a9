#include "core/publish/sftptarget.h"

#include "core/publish/publishsummary.h"
#include "core/publish/targetopening.h"
#include "publishfixture.h"
#include "sshserver.h"

#include <gtest/gtest.h>

#include <map>

namespace webloom {
namespace {

// Answers as the test says, and counts what it was asked.
class ScriptedQuestions : public PublishQuestions {
public:
    bool acceptHost = true;
    std::optional<std::string> answer;
    int hostQuestions = 0;
    int passwordQuestions = 0;
    std::string fingerprint;

    bool acceptUnknownHost(const std::string&, const std::string& shown) override
    {
        ++hostQuestions;
        fingerprint = shown;
        return acceptHost;
    }
    std::optional<std::string> password(const std::string&) override
    {
        ++passwordQuestions;
        return answer;
    }
};

class SftpPublish : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::chmod(mServerFolder.path().c_str(), 0700);
        mSmall = mServer.smallFolder(200 * 1024);
        if (!mServer.start())
            GTEST_SKIP() << "no SSH server for the test: " << mServer.whyNot();
        mSsh.knownHostsFile = mHome / "known_hosts";
        mSsh.identityFiles = {mServer.userKey()};
        mSsh.useAgent = false;
        mSsh.timeoutSeconds = 5;
    }

    PublishAddress address(const std::string& folder) const
    {
        PublishAddress address;
        address.kind = TargetKind::Sftp;
        address.user = mServer.user();
        address.host = "127.0.0.1";
        address.port = mServer.port();
        address.path = folder;
        return address;
    }

    // Plans and runs a publish of the site to folder on the server.
    FolderPublish publish(const std::string& folder, const PublishProgressListener& listener = {})
    {
        FolderPublish result;
        const SiteContents site = gatherSite(mSite.path(), PublishSettings{}, HtmlOutput{});
        OpenedTarget opened = openPublishTarget(address(folder), mQuestions, mSsh);
        if (!opened.target) {
            result.openError = opened.error;
            return result;
        }
        ManifestStore store(site.folder, address(folder).text());
        PublishManifest manifest;
        if (const TargetResult planned = planForTarget(site, *opened.target, store, DeletionLimit{100, 100}, manifest, result.plan);
            !planned) {
            result.openError = planned.error();
            return result;
        }
        result.outcome = runPublish(result.plan, *opened.target, store, manifest, listener);
        return result;
    }

    void makeSite(int pages, std::size_t pictureBytes = 5000)
    {
        for (int i = 0; i < pages; ++i) {
            const std::string n = std::to_string(i);
            writeTestFile(mSite / ("caf\xc3\xa9 " + n + ".wbl"), pageFileText("Page " + n, "pics/pic " + n + ".gif"));
            writeTestFile(mSite / ("pics/pic " + n + ".gif"), std::string(pictureBytes + static_cast<std::size_t>(i), 'a' + static_cast<char>(i % 26)));
        }
    }

    TemporaryFolder mServerFolder;
    TemporaryFolder mHome;
    TemporaryFolder mSite;
    TemporaryFolder mWww;
    SshServer mServer{mServerFolder.path()};
    std::string mSmall;
    SshSettings mSsh;
    ScriptedQuestions mQuestions;
};

TEST_F(SftpPublish, SendsTheSiteThenOnlyWhatChangedAndDeletesWhatLeft)
{
    makeSite(4);
    const FolderPublish first = publish(mWww.path());
    ASSERT_EQ(first.openError, "");
    ASSERT_EQ(first.outcome.status, PublishStatus::Done) << first.outcome.error;
    EXPECT_EQ(first.outcome.filesSent, 8u);
    EXPECT_EQ(mQuestions.hostQuestions, 1);
    EXPECT_EQ(mQuestions.passwordQuestions, 0) << "the key signs in";
    EXPECT_TRUE(readTestFile(mWww / "caf\xc3\xa9 2.htm") == readTestFile(mSite / "caf\xc3\xa9 2.htm"));
    EXPECT_TRUE(readTestFile(mWww / "pics/pic 3.gif") == readTestFile(mSite / "pics/pic 3.gif"));
    EXPECT_EQ(publishedSummary(first.outcome, address(mWww.path()).text()),
              "Published 8 files (" + byteSizeText(first.plan.uploadBytes) + ") to " + address(mWww.path()).text());

    const FolderPublish second = publish(mWww.path());
    EXPECT_EQ(second.outcome.filesSent, 0u);
    EXPECT_EQ(mQuestions.hostQuestions, 1) << "a host accepted once is known";

    writeTestFile(mSite / "caf\xc3\xa9 1.wbl", pageFileText("Page 1 again", "pics/pic 1.gif"));
    std::filesystem::remove(mSite / "caf\xc3\xa9 3.wbl");
    const FolderPublish third = publish(mWww.path());
    ASSERT_EQ(third.outcome.status, PublishStatus::Done) << third.outcome.error;
    ASSERT_EQ(third.plan.uploads.size(), 1u);
    EXPECT_EQ(third.plan.uploads[0].path, "caf\xc3\xa9 1.htm");
    EXPECT_NE(readTestFile(mWww / "caf\xc3\xa9 1.htm").find("Page 1 again"), std::string::npos);
    EXPECT_EQ(third.outcome.filesDeleted, 2u);
    EXPECT_FALSE(std::filesystem::exists(mWww / "caf\xc3\xa9 3.htm"));
    EXPECT_FALSE(std::filesystem::exists(mWww / "pics/pic 3.gif"));
}

TEST_F(SftpPublish, AServerStoppedInTheMiddleLeavesEachFileWholeAndThePublishGoesOnAfter)
{
    makeSite(6, 100 * 1024);
    int pieces = 0;
    const FolderPublish stopped = publish(mWww.path(), [&](const PublishProgress& progress) {
        if (progress.filesDone >= 3 && ++pieces == 2)
            mServer.stop();
        return true;
    });
    ASSERT_EQ(stopped.outcome.status, PublishStatus::Failed);
    EXPECT_NE(stopped.outcome.error.find("connection to 127.0.0.1 was lost"), std::string::npos) << stopped.outcome.error;
    EXPECT_GE(stopped.outcome.filesSent, 3u);
    for (const SiteFile& file : stopped.plan.uploads) {
        if (std::filesystem::exists(mWww / file.path)) {
            EXPECT_TRUE(readTestFile(mWww / file.path) == readTestFile(file.source)) << file.path << " is cut";
        }
    }

    ASSERT_TRUE(mServer.start()) << mServer.whyNot();
    const FolderPublish resumed = publish(mWww.path());
    ASSERT_EQ(resumed.outcome.status, PublishStatus::Done) << resumed.outcome.error;
    // Only the file on its way when the server stopped may go twice.
    EXPECT_LE(stopped.outcome.filesSent + resumed.outcome.filesSent, 13u) << "what was sent is not sent again";
    EXPECT_GE(stopped.outcome.filesSent + resumed.outcome.filesSent, 12u);
    for (const SiteFile& file : resumed.plan.uploads)
        EXPECT_TRUE(readTestFile(mWww / file.path) == readTestFile(file.source)) << file.path;
}

TEST_F(SftpPublish, AnUnknownHostIsAskedAboutAndAChangedKeyIsRefused)
{
    makeSite(1);
    mQuestions.acceptHost = false;
    const FolderPublish declined = publish(mWww.path());
    EXPECT_NE(declined.openError.find("is not known"), std::string::npos) << declined.openError;
    EXPECT_EQ(mQuestions.fingerprint.rfind("SHA256:", 0), 0u) << mQuestions.fingerprint;
    EXPECT_NE(declined.openError.find(mQuestions.fingerprint), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(mSsh.knownHostsFile)) << "a declined key is not kept";
    EXPECT_TRUE(std::filesystem::is_empty(mWww.path()));

    mQuestions.acceptHost = true;
    ASSERT_EQ(publish(mWww.path()).outcome.status, PublishStatus::Done);
    EXPECT_NE(readTestFile(mSsh.knownHostsFile).find("[127.0.0.1]:" + std::to_string(mServer.port())), std::string::npos);

    mServer.stop();
    ASSERT_TRUE(mServer.changeHostKey());
    ASSERT_TRUE(mServer.start()) << mServer.whyNot();
    writeTestFile(mSite / "caf\xc3\xa9 0.wbl", pageFileText("Changed", "pics/pic 0.gif"));
    const std::string before = readTestFile(mWww / "caf\xc3\xa9 0.htm");
    const int asked = mQuestions.hostQuestions;
    OpenedTarget opened = openPublishTarget(address(mWww.path()), mQuestions, mSsh);
    EXPECT_EQ(opened.target, nullptr);
    EXPECT_TRUE(opened.refused);
    EXPECT_NE(opened.error.find("has changed"), std::string::npos) << opened.error;
    EXPECT_EQ(mQuestions.hostQuestions, asked) << "a changed key is never offered for accepting";
    EXPECT_EQ(readTestFile(mWww / "caf\xc3\xa9 0.htm"), before);
}

TEST_F(SftpPublish, AKeyTheServerRefusesFallsBackToAPasswordAndAWrongOneFailsClearly)
{
    makeSite(1);
    mSsh.identityFiles = {mServer.otherKey(), mHome / "no-such-key"};
    mQuestions.answer = "not the password";
    OpenedTarget wrong = openPublishTarget(address(mWww.path()), mQuestions, mSsh);
    EXPECT_EQ(wrong.target, nullptr);
    EXPECT_FALSE(wrong.refused);
    EXPECT_EQ(mQuestions.passwordQuestions, 1);
    EXPECT_NE(wrong.error.find("refused the password"), std::string::npos) << wrong.error;
    EXPECT_EQ(wrong.error.find("not the password"), std::string::npos) << "the password is never told";

    mQuestions.answer.reset();
    OpenedTarget none = openPublishTarget(address(mWww.path()), mQuestions, mSsh);
    EXPECT_NE(none.error.find("No password was given"), std::string::npos) << none.error;
    EXPECT_TRUE(std::filesystem::is_empty(mWww.path()));
}

TEST_F(SftpPublish, AMissingTargetFolderIsAnErrorAndNoTreeIsMade)
{
    makeSite(1);
    const FolderPublish missing = publish(mWww / "not here");
    EXPECT_NE(missing.openError.find("does not exist on 127.0.0.1"), std::string::npos) << missing.openError;
    EXPECT_FALSE(std::filesystem::exists(mWww / "not here"));
}

TEST_F(SftpPublish, AFullDiskOnTheServerFailsTheFileAndLeavesTheOldOneWhole)
{
    if (mSmall.empty())
        GTEST_SKIP() << "a small file system for the server needs root";
    makeSite(1, 1000);
    ASSERT_EQ(publish(mSmall).outcome.status, PublishStatus::Done);
    writeTestFile(mSite / "pics/pic 0.gif", std::string(300 * 1024, 'z'));
    writeTestFile(mSite / "caf\xc3\xa9 0.wbl", pageFileText("Bigger", "pics/pic 0.gif"));
    const FolderPublish full = publish(mSmall);
    EXPECT_EQ(full.outcome.status, PublishStatus::Failed);
    EXPECT_NE(full.outcome.error.find("pic 0.gif"), std::string::npos) << full.outcome.error;
    EXPECT_EQ(full.outcome.filesSent, 0u) << "the page waits for its picture";

    // What the server holds, seen through the server (the file system is its own).
    SftpTarget target(address(mSmall), mSsh, mQuestions);
    ASSERT_TRUE(target.open());
    std::vector<ListedFile> listed;
    ASSERT_TRUE(target.list(listed));
    std::map<std::string, std::int64_t> sizes;
    for (const ListedFile& file : listed)
        sizes[file.path] = file.size;
    EXPECT_EQ(sizes["pics/pic 0.gif"], 1000) << "the old picture stays whole";
}

} // namespace
} // namespace webloom
