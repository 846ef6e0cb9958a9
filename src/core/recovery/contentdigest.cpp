/*
 * Computes SHA-256 digests as lowercase hex, of bytes in memory or of a page file read in pieces.
 * Input goes through add() in pieces of any size; full 64-byte blocks are mixed into the state at
 * once and the rest waits for the next call. hex() pads and mixes in the last block, which changes
 * the state, so it is called once, after the last add().
 */
#include "core/recovery/contentdigest.h"

#include "core/files/atomicfile.h"
#include "core/files/pagefilereader.h"
#include "core/model/textrules.h"

#include <cerrno>
#include <unistd.h>

namespace webloom {

namespace {

// The SHA-256 round constants, one for each round of addBlock; changing one changes the digests.
constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// bits must lie between 1 and 31: with 0 the left shift would be by the full 32 bits, which is
// undefined.
constexpr std::uint32_t rotateRight(std::uint32_t value, int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

} // namespace

ContentDigest::ContentDigest()
    : mState{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19}
{
}

// Mixes one block into the state; block must point to 64 readable bytes.
void ContentDigest::addBlock(const unsigned char* block)
{
    std::array<std::uint32_t, 64> words {};
    // The first byte is the highest: 01 02 03 04 becomes 0x01020304 on any machine. Each byte is
    // widened before the shift, so that 0x80 and above do not run into the sign bit of an int.
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
                   std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotateRight(words[i - 15], 7) ^ rotateRight(words[i - 15], 18) ^ (words[i - 15] >> 3);
        const std::uint32_t s1 = rotateRight(words[i - 2], 17) ^ rotateRight(words[i - 2], 19) ^ (words[i - 2] >> 10);
        words[i] = words[i - 16] + s0 + words[i - 7] + s1;
    }
    // The binding copies the state, so mState still holds the old values to which the result is
    // added at the end.
    auto [a, b, c, d, e, f, g, h] = mState;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + RoundConstants[i] + words[i];
        const std::uint32_t s0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        // Moved from h upwards so that each value is read before it is overwritten; e needs the
        // old d.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> added = {a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i)
        mState[i] += added[i];
}

// With 40 bytes pending, adding 100 takes 24 to fill the block, mixes the next 64 straight from
// the input and keeps 12. On return fewer than 64 bytes are pending.
void ContentDigest::add(std::string_view bytes)
{
    mTotalBytes += bytes.size();
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    if (mPendingSize > 0) {
        const std::size_t taken = std::min(left, mPending.size() - mPendingSize);
        std::copy(at, at + taken, mPending.begin() + mPendingSize);
        mPendingSize += taken;
        at += taken;
        left -= taken;
        if (mPendingSize < mPending.size())
            return;
        addBlock(mPending.data());
        mPendingSize = 0;
    }
    for (; left >= mPending.size(); at += mPending.size(), left -= mPending.size())
        addBlock(at);
    std::copy(at, at + left, mPending.begin());
    mPendingSize = left;
}

std::string ContentDigest::hex()
{
    // Taken before the padding goes through add(), which raises mTotalBytes.
    const std::uint64_t bits = mTotalBytes * 8;
    std::string tail(1, '\x80');
    // Zeros fill up to the 8 length bytes at the end of a block: 3 pending bytes need 1 + 52 + 8
    // to reach 64. From 56 on the length no longer fits, so 60 pending bytes get 1 + 59 + 8 and
    // reach 128.
    tail.append((mPendingSize < 56 ? 55 : 119) - mPendingSize, '\0');
    for (int shift = 56; shift >= 0; shift -= 8)
        tail += static_cast<char>((bits >> shift) & 0xff);
    add(tail);
    std::string out;
    for (const std::uint32_t word : mState)
        for (int shift = 24; shift >= 0; shift -= 8)
            appendHexByte(out, static_cast<unsigned char>((word >> shift) & 0xff), HexCase::Lower);
    return out;
}

std::string contentDigest(std::string_view bytes)
{
    ContentDigest digest;
    digest.add(bytes);
    return digest.hex();
}

// Gives a digest only if the file matches stamp both before and after the reading; a missing,
// changed, unreadable or too large file gives nothing.
std::optional<std::string> pageFileDigest(const std::string& path, const FileStamp& stamp)
{
    if (!stamp.exists || fileStamp(path) != stamp)
        return std::nullopt;
    std::string reason;
    const int fd = openRegularFile(path, reason);
    if (fd < 0)
        return std::nullopt;
    ContentDigest digest;
    std::string buffer(std::size_t(64) << 10, '\0');
    std::size_t total = 0;
    bool whole = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // Only a read of 0 bytes is the end of the file; a negative result is a failure, and
            // the part read so far must not pass for the whole.
            whole = got == 0;
            break;
        }
        total += static_cast<std::size_t>(got);
        // Counted while reading, so a file that grows meanwhile is stopped at the limit too.
        if (total > MaxPageFileBytes) {
            whole = false;
            break;
        }
        digest.add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    ::close(fd);
    // A file written to while it was read is not the one the stamp names.
    if (!whole || fileStamp(path) != stamp)
        return std::nullopt;
    return digest.hex();
}

} // namespace webloom
