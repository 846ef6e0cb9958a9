/*
 * Exercises a list of the user's own words kept in a file: how its path is chosen, how words are
 * added and read back, and what a failed write leaves behind. add() writes to disk at once, so a
 * second PersonalWords on the same path finds the words after load(). The tests work in temporary
 * folders named by process id.
 */
#include "core/spelling/personalwords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

TEST(PersonalWords, PathFollowsTheDataFolder)
{
    // An absolute data folder wins; a relative or missing one gives way to the home folder, and
    // without either the path is empty.
    EXPECT_EQ(personalWordsPath("/data", "/home/u"), "/data/webloom/words");
    EXPECT_EQ(personalWordsPath("relative", "/home/u/"), "/home/u/.local/share/webloom/words");
    EXPECT_EQ(personalWordsPath(nullptr, "/home/u"), "/home/u/.local/share/webloom/words");
    EXPECT_EQ(personalWordsPath(nullptr, nullptr), "");
}

TEST(PersonalWords, AddedWordsAreReadBack)
{
    const fs::path folder = fs::temp_directory_path() / ("webloom-words-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const std::string path = (folder / "webloom" / "words").string();
    {
        PersonalWords words(path);
        EXPECT_FALSE(words.load()); // not there yet: an empty list
        EXPECT_TRUE(words.add("Webloom"));
        EXPECT_TRUE(words.add("caf\xC3\xA9"));
        EXPECT_TRUE(words.add("Webloom")); // kept once
        EXPECT_FALSE(words.add("two\nlines"));
    }
    EXPECT_EQ(fs::status(folder / "webloom").permissions() & fs::perms::all, fs::perms::owner_all);
    PersonalWords again(path);
    // load() is false for a list read well as for one not there yet: true would mean a problem.
    EXPECT_FALSE(again.load());
    EXPECT_EQ(again.words(), (std::vector<std::string>{"Webloom", "caf\xC3\xA9"}));
    fs::remove_all(folder);
}

TEST(PersonalWords, ListThatCannotBeWrittenSaysSo)
{
    const fs::path file = fs::temp_directory_path() / ("webloom-words-file-" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    // Its folder would be a file: it cannot be made, whoever runs the test.
    PersonalWords words((file / "webloom" / "words").string());
    const WriteResult written = words.add("Webloom");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("The personal word list " + (file / "webloom" / "words").string() +
                                   " cannot be written: "),
              std::string::npos)
        << written.error();
    // A word that could not be written is not kept in memory either.
    EXPECT_TRUE(words.words().empty());
    PersonalWords none("");
    EXPECT_FALSE(none.add("x"));
    fs::remove(file);
}

} // namespace
} // namespace webloom
