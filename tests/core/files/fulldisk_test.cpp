// Saves of a hard-linked page onto a disk that fills up part-way: both names
// keep the old page and the save fails, on a real small tmpfs (as root) and
// through writes that run out of room where the test says.

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

std::string pageOf(char letter, std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += std::string(62, letter) + "\r\n";
    text.resize(bytes);
    return text;
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Fills the file system of folder up to all but about free bytes.
bool leaveFree(const fs::path& folder, std::size_t free)
{
    const std::string filler = (folder / "filler").string();
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::string block(65536, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    struct stat info {};
    ::fstat(fd, &info);
    const bool freed = full && ::ftruncate(fd, info.st_size > static_cast<off_t>(free) ? info.st_size - static_cast<off_t>(free) : 0) == 0;
    ::close(fd);
    return freed;
}

// Which of the two pages the file at path holds, for short messages.
std::string versionAt(const fs::path& path, const std::string& old, const std::string& next)
{
    const std::string bytes = readWholeFile(path.string()).bytes;
    if (bytes == old)
        return "old";
    if (bytes == next)
        return "new";
    return "neither (" + std::to_string(bytes.size()) + " bytes)";
}

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("webloom-fulldisk-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
    }
    void TearDown() override
    {
        if (mMounted)
            ::umount2(mFolder.c_str(), MNT_DETACH);
        fs::remove_all(mFolder);
    }

    // A 16 MiB tmpfs at the folder; false (with the reason) where none can be mounted.
    bool mountSmallDisk(std::string& reason)
    {
        if (::mount("tmpfs", mFolder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16m,mode=0700") != 0) {
            reason = std::string("cannot mount a small tmpfs to fill: ") + std::strerror(errno);
            return false;
        }
        mMounted = true;
        return true;
    }

    fs::path mFolder;
    bool mMounted = false;
};

// The system's writes on a file system that sets no room aside: the disk
// then fills up in the middle of the write over the page.
class WritesWithoutRoomSetAside : public FileWrites {
public:
    bool reserve(int, off_t) override
    {
        errno = EOPNOTSUPP;
        return false;
    }
};

TEST_F(FullDiskTest, AHardLinkedPageOnAFullDiskKeepsItsOldPageUnderBothNames)
{
    std::string reason;
    if (!mountSmallDisk(reason))
        GTEST_SKIP() << reason;
    const std::string page = (mFolder / "page.wbl").string();
    const std::string old = pageOf('o', 1u << 20);
    const std::string next = pageOf('n', 3u << 20);
    FileWrites system;
    WritesWithoutRoomSetAside withoutReserve;
    for (FileWrites* writes : {&system, static_cast<FileWrites*>(&withoutReserve)}) {
        SCOPED_TRACE(writes == &system ? "room set aside first" : "no room set aside");
        for (const auto& entry : fs::directory_iterator(mFolder))
            fs::remove(entry.path());
        ASSERT_TRUE(writeFileAtomically(page, old, FileRole::Kept));
        fs::create_hard_link(page, mFolder / "other.wbl");
        // Room for the journal of the new page, not for the page's growth too.
        ASSERT_TRUE(leaveFree(mFolder, (3u << 20) + (1u << 19)));

        const WriteResult written = writeFileAtomically(page, next, FileRole::Kept, *writes);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error(), std::strerror(ENOSPC));
        EXPECT_EQ(versionAt(page, old, next), "old");
        EXPECT_EQ(versionAt(mFolder / "other.wbl", old, next), "old");
        EXPECT_TRUE(fs::equivalent(page, mFolder / "other.wbl"));
        EXPECT_EQ(namesIn(mFolder), (std::set<std::string>{"filler", "other.wbl", "page.wbl"}));

        // With room again, the same save goes through and the links stay.
        fs::remove(mFolder / "filler");
        ASSERT_TRUE(writeFileAtomically(page, next, FileRole::Kept, *writes));
        EXPECT_EQ(versionAt(mFolder / "other.wbl", old, next), "new");
        EXPECT_EQ(fs::hard_link_count(page), 2u);
    }
}

// A disk with room bytes left: the bytes a write puts past a file's end
// take room, and a write that finds none left stops there, as a full disk
// does. Room is set aside ahead only where reserves says so.
class DiskWithRoom : public FileWrites {
public:
    DiskWithRoom(std::size_t room, bool reserves) : mRoom(room), mReserves(reserves) {}

    bool writeAt(int fd, std::string_view bytes, off_t offset) override
    {
        struct stat info {};
        ::fstat(fd, &info);
        const std::size_t end = static_cast<std::size_t>(std::max(info.st_size, mReserved));
        const std::size_t after = static_cast<std::size_t>(offset) + bytes.size();
        const std::size_t growth = after > end ? after - end : 0;
        const std::size_t fits = growth <= mRoom ? bytes.size() : bytes.size() - (growth - mRoom);
        mRoom -= std::min(growth, mRoom);
        if (!FileWrites::writeAt(fd, bytes.substr(0, fits), offset))
            return false;
        if (fits == bytes.size())
            return true;
        errno = ENOSPC;
        return false;
    }
    bool reserve(int fd, off_t size) override
    {
        if (!mReserves) {
            errno = EOPNOTSUPP;
            return false;
        }
        struct stat info {};
        ::fstat(fd, &info);
        const std::size_t growth = size > info.st_size ? static_cast<std::size_t>(size - info.st_size) : 0;
        if (growth > mRoom) {
            errno = ENOSPC;
            return false;
        }
        mRoom -= growth;
        mReserved = size;
        return true;
    }

private:
    std::size_t mRoom;
    bool mReserves;
    off_t mReserved = 0;
};

TEST_F(FullDiskTest, AHardLinkedPageKeepsItsOldPageWhereverTheDiskFillsUp)
{
    const std::string page = (mFolder / "page.wbl").string();
    const std::string old = pageOf('o', 100000);
    for (const std::size_t size : {std::size_t(300000), std::size_t(40000)}) {
        const std::string next = pageOf('n', size);
        struct Case {
            const char* name;
            std::size_t room;
            bool reserves;
        };
        const std::size_t journal = next.size() + 1000;
        const Case cases[] = {
            {"no room for the journal", next.size() / 2, false},
            {"no room for the journal's end", next.size() + 10, false},
            {"room for the journal, not for the page's growth", journal + (next.size() - std::min(next.size(), old.size())) / 2, false},
            {"the same, on a disk that sets room aside", journal + (next.size() - std::min(next.size(), old.size())) / 2, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", new page of " + std::to_string(size) + " bytes");
            fs::remove_all(mFolder);
            fs::create_directories(mFolder);
            ASSERT_TRUE(writeFileAtomically(page, old, FileRole::Kept));
            fs::create_hard_link(page, mFolder / "other.wbl");
            DiskWithRoom disk(c.room, c.reserves);
            const WriteResult written = writeFileAtomically(page, next, FileRole::Kept, disk);
            const bool fits = size < old.size() && c.room >= journal;
            EXPECT_EQ(static_cast<bool>(written), fits) << written.error();
            if (!fits) {
                EXPECT_EQ(written.error(), std::strerror(ENOSPC));
            }
            EXPECT_EQ(versionAt(page, old, next), fits ? "new" : "old");
            EXPECT_EQ(versionAt(mFolder / "other.wbl", old, next), fits ? "new" : "old");
            EXPECT_TRUE(fs::equivalent(page, mFolder / "other.wbl"));
            EXPECT_EQ(namesIn(mFolder), (std::set<std::string>{"other.wbl", "page.wbl"}));
        }
    }
}

} // namespace
} // namespace webloom
