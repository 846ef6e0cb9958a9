#include "core/publish/publishaddress.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

struct AddressCase {
    const char* typed;
    TargetKind kind;
    const char* user;
    const char* host;
    int port;
    const char* path;
    const char* written; // text() of what was read
};

TEST(PublishAddress, EachFormIsReadAndWrittenBackInItsOneSpelling)
{
    const AddressCase cases[] = {
        {"/var/www/site", TargetKind::Folder, "", "", 0, "/var/www/site", "/var/www/site"},
        {"file:///srv/site", TargetKind::Folder, "", "", 0, "/srv/site", "/srv/site"},
        {"sftp://me@example.org:2222/var/www", TargetKind::Sftp, "me", "example.org", 2222, "/var/www",
         "sftp://me@example.org:2222/var/www"},
        {"sftp://example.org", TargetKind::Sftp, "", "example.org", 0, "/", "sftp://example.org/"},
        {"ftp://web@ftp.example.org/htdocs", TargetKind::Ftp, "web", "ftp.example.org", 0, "/htdocs",
         "ftp://web@ftp.example.org/htdocs"},
        {"ftps://[::1]:2121/www", TargetKind::Ftps, "", "::1", 2121, "/www", "ftps://[::1]:2121/www"},
    };
    for (const AddressCase& c : cases) {
        std::string problem;
        const auto address = parsePublishAddress(c.typed, problem);
        ASSERT_TRUE(address) << c.typed << ": " << problem;
        EXPECT_EQ(address->kind, c.kind) << c.typed;
        EXPECT_EQ(address->user, c.user) << c.typed;
        EXPECT_EQ(address->host, c.host) << c.typed;
        EXPECT_EQ(address->port, c.port) << c.typed;
        EXPECT_EQ(address->path, c.path) << c.typed;
        EXPECT_EQ(address->text(), c.written) << c.typed;
    }
}

TEST(PublishAddress, OnlyPlainFtpSendsThePasswordInTheClear)
{
    std::string problem;
    EXPECT_TRUE(parsePublishAddress("ftp://h/", problem)->sendsPasswordInClear());
    EXPECT_FALSE(parsePublishAddress("ftps://h/", problem)->sendsPasswordInClear());
    EXPECT_FALSE(parsePublishAddress("sftp://h/", problem)->sendsPasswordInClear());
    EXPECT_EQ(parsePublishAddress("sftp://h/", problem)->portOrDefault(), 22);
    EXPECT_EQ(parsePublishAddress("ftps://h/", problem)->portOrDefault(), 21);
}

TEST(PublishAddress, APasswordARelativeFolderAndOtherSchemesAreRefusedWithAReason)
{
    const char* refused[] = {"",
                             "sftp://me:secret@example.org/www",
                             "www/site",
                             "http://example.org/",
                             "sftp:///www",
                             "sftp://host:99999/",
                             "sftp://host:22x/",
                             "/var/www\n/etc"};
    for (const char* typed : refused) {
        std::string problem;
        EXPECT_FALSE(parsePublishAddress(typed, problem)) << typed;
        EXPECT_FALSE(problem.empty()) << typed;
    }
    std::string problem;
    (void)parsePublishAddress("sftp://me:secret@example.org/www", problem);
    EXPECT_EQ(problem.find("secret"), std::string::npos) << "the message must not repeat the password";
}

} // namespace
} // namespace webloom
