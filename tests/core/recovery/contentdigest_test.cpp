/*
 * Checks the digest against known values, fed at once and piece by piece, and checks that a page
 * file is digested only while it still has the stamp the caller gives.
 */
#include "core/recovery/contentdigest.h"

#include "core/files/atomicfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace webloom {
namespace {

// Known digests, fed whole and in pieces of every size up to a block and a
// half, so that every way a piece can straddle a block is taken.
TEST(ContentDigest, KnownDigestsWholeAndInPieces)
{
    const std::string million(1000000, 'a');
    // The 56-byte text leaves no room in a 64-byte block for the end mark and the 8-byte length
    // (56 + 1 + 8 = 65), so its padding runs into a second block. The empty text checks a digest
    // that was never fed.
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {million, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(contentDigest(bytes), expected) << bytes.size();
        // The size limit keeps the million bytes out of this loop, which would go over them 97
        // times.
        for (std::size_t piece = 1; piece <= 97 && bytes.size() < 1000; ++piece) {
            ContentDigest digest;
            for (std::size_t at = 0; at < bytes.size(); at += piece)
                digest.add(std::string_view(bytes).substr(at, piece));
            EXPECT_EQ(digest.hex(), expected) << bytes.size() << " in pieces of " << piece;
        }
    }
}

TEST(ContentDigest, AFileIsDigestedOnlyInTheStateGiven)
{
    char pattern[] = "/tmp/webloom-digest-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string file = std::string(pattern) + "/page.wbl";
    ASSERT_TRUE(writeFileAtomically(file, "abc"));
    const FileStamp stamp = fileStamp(file);
    EXPECT_EQ(pageFileDigest(file, stamp), contentDigest("abc"));
    // One nanosecond off is enough for the file to count as another state, though its bytes are
    // the same.
    FileStamp other = stamp;
    other.modifiedNs += 1;
    EXPECT_EQ(pageFileDigest(file, other), std::nullopt);
    EXPECT_EQ(pageFileDigest(std::string(pattern) + "/none.wbl", FileStamp{}), std::nullopt);
    std::filesystem::remove_all(pattern);
}

} // namespace
} // namespace webloom
