/*
 * Checks how the bytes of a page file become a PageRecord, and what status, message and partial or
 * empty page come back when they cannot. Bytes made by hand go through parsePageFile and files on
 * disk through readPageFile; where both get the same bytes, the first is the measure for the
 * second. The inputs share one layout: the three lines of Head, a title, a background picture and
 * a third line, then blocks of a count line followed by that many lines. Tests of memory read in a
 * forked child under an address-space limit, so a reader that runs out ends the child and not the
 * test program.
 */
#include "core/files/pagefilereader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace webloom {
namespace {

// Defined before Head, which is built from it: constants in one source file are initialised in the
// order they stand.
const std::string Sig(PageFileSignature);
// Signature, version and edition lines, ending with CR LF.
const std::string Head = Sig + "\r\nFile Version:1.00\r\nWebloom 1.00\r\n";

// Copies out the lines of the objects in page order, so that one comparison covers them all and a
// failure prints them.
std::vector<Lines> objectsOf(const PageRecord& page)
{
    std::vector<Lines> objects;
    for (int i = 0; i < page.count(); ++i)
        objects.push_back(page.object(i).Lines);
    return objects;
}

// ---- Line rules: one file per rule, the page it must give. ----

struct LineRuleCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the others in the table.
    const char* name;
    std::string bytes;
    std::string title;
    std::string backgroundPicture;
    std::vector<Lines> objects;
};

// Lets GoogleTest print a failing case by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LineRuleCase& c) { return out << c.name; }

class LineRules : public ::testing::TestWithParam<LineRuleCase> {};

TEST_P(LineRules, GiveThePage)
{
    const LineRuleCase& c = GetParam();
    const PageFileReadResult result = parsePageFile(c.bytes, "rule.wbl");
    ASSERT_EQ(result.status, PageFileStatus::Ok) << result.message;
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(result.page.title(), c.title);
    EXPECT_EQ(result.page.backgroundPicture(), c.backgroundPicture);
    EXPECT_EQ(objectsOf(result.page), c.objects);
    // Reading fills the page through changes, yet the result must count as a saved page with a
    // name.
    EXPECT_FALSE(result.page.modified());
    EXPECT_FALSE(result.page.untitled());
}

// The longest line the reader keeps; longer ones are expected to come out as exactly this.
const std::string Line255(255, 'a');

// A CR ends a line and takes one LF right after it along; any other LF is a character. So
// "T\r\n\n\r\n" gives the title "T" and then a line holding "\n". Byte 1A ends the file where it
// stands, and lines asked for past the end are empty: a count of 4 over two lines gives two empty
// ones more. Count lines may have a leading space, a plus, zeros, or a $ for hexadecimal. A count
// below one takes no lines, so the next line is read as a count again.
INSTANTIATE_TEST_SUITE_P(
    PageFile, LineRules,
    ::testing::Values(
        LineRuleCase{"CrLfEndsLines", Head + "T\r\nB\r\nS\r\n2\r\n!@#NFFF\r\nText0\r\n", "T", "B",
                     {{"!@#NFFF", "Text0"}}},
        LineRuleCase{"CrAloneEndsLines", Sig + "\rv\re\rT\rB\rS\r2\r!@#NFFF\rText0\r", "T", "B",
                     {{"!@#NFFF", "Text0"}}},
        LineRuleCase{"LfInsideLineIsACharacter", Head + "a\nb\r\n\nB\r\n", "a\nb", "\nB", {}},
        LineRuleCase{"OnlyOneLfAfterCrIsSkipped", Head + "T\r\n\n\r\n", "T", "\n", {}},
        LineRuleCase{"TwoCrsGiveAnEmptyLine", Head + "T\r\rB\r\n", "T", "", {}},
        LineRuleCase{"LfCrIsACharacterThenTheEnd", Head + "T\n\rB\r\n", "T\n", "B", {}},
        LineRuleCase{"CtrlZEndsTheFile", Head + "T\r\nB\r\nS\r\n1\r\nX\x1A\r\n1\r\nY\r\n", "T", "B", {{"X"}}},
        LineRuleCase{"CtrlZInTheHeader", Head + "Ti\x1Atle\r\nB\r\n", "Ti", "", {}},
        LineRuleCase{"LongLineIsCutAndTheRestSkipped", Head + std::string(300, 'a') + "\r\nB\r\n", Line255, "B", {}},
        LineRuleCase{"LongLineEndedByCrAlone", Head + std::string(256, 'a') + "\rB\r", Line255, "B", {}},
        LineRuleCase{"LineOf255IsKept", Head + Line255 + "\r\nB\r\n", Line255, "B", {}},
        LineRuleCase{"LongLastLineWithoutEnd", Head + "T\r\nB\r\nS\r\n1\r\n" + std::string(1000, 'a'), "T", "B",
                     {{Line255}}},
        LineRuleCase{"LastLineWithoutCrLf", Head + "T\r\nB\r\nS\r\n1\r\nX", "T", "B", {{"X"}}},
        LineRuleCase{"PastTheEndLinesAreEmpty", Sig + "\r\n", "", "", {}},
        LineRuleCase{"SignatureWithoutLineEnd", Sig, "", "", {}},
        LineRuleCase{"FileEndingMidBlockPadsEmptyLines", Head + "T\r\nB\r\nS\r\n4\r\n!@#NFFF\r\nText0\r\n", "T", "B",
                     {{"!@#NFFF", "Text0", "", ""}}},
        LineRuleCase{"VersionAndEditionMayHoldAnything", Sig + "\r\nFile Version:9.99\r\n\xFF<junk>\r\nT\r\n", "T", "",
                     {}},
        LineRuleCase{"CountLinesAsTheIntegerConversionReadsThem",
                     Head + "T\r\nB\r\nS\r\n 1\r\nA\r\n+1\r\nB\r\n$2\r\nC\r\nD\r\n01\r\nE\r\n", "T", "B",
                     {{"A"}, {"B"}, {"C", "D"}, {"E"}}},
        LineRuleCase{"CountBelowOneKeepsNoObject", Head + "T\r\nB\r\nS\r\n0\r\n-3\r\n1\r\nX\r\n0\r\n", "T", "B",
                     {{"X"}}},
        LineRuleCase{"EightBitBytesAsTheyAre", Head + "\xE9t\xE9\r\n<b>\r\n", "\xE9t\xE9", "<b>", {}}),
    [](const ::testing::TestParamInfo<LineRuleCase>& info) { return std::string(info.param.name); });

// ---- Signature ----

struct SignatureCase {
    const char* name;
    std::string bytes;
};

// The first line must equal the signature exactly; any difference refuses the file, with an empty
// page and a message that carries the path as given.
class BadSignature : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(BadSignature, IsInvalidWithNoPage)
{
    const PageFileReadResult result = parsePageFile(GetParam().bytes, "/home/user/site/index.wbl");
    EXPECT_EQ(result.status, PageFileStatus::Invalid);
    EXPECT_EQ(result.message, "The file /home/user/site/index.wbl is invalid!");
    EXPECT_EQ(result.page.count(), 0);
    EXPECT_EQ(result.page.title(), "");
}

// The file with LF alone has no CR, so all of it is one line that merely begins with the
// signature. With 1A in front the file ends before its first character, which leaves an empty
// first line. A signature that ends the file without a line end is accepted, as LineRules shows.
INSTANTIATE_TEST_SUITE_P(
    PageFile, BadSignature,
    ::testing::Values(SignatureCase{"Empty", ""},
                      SignatureCase{"CaseDiffers", "webloom-page-document-header-mark01\r\nv\r\ne\r\nT\r\n"},
                      SignatureCase{"LfOnlyFileIsOneLongLine",
                                    Sig + "\nFile Version:1.00\nWebloom 1.00\nT\nB\nS\n2\n!@#NFFF\nText0\n"},
                      SignatureCase{"TrailingSpace", Sig + " \r\n"},
                      SignatureCase{"LeadingSpace", " " + Sig + "\r\n"},
                      SignatureCase{"Shortened", Sig.substr(0, 34) + "\r\n"},
                      SignatureCase{"CtrlZFirst", "\x1A" + Head},
                      SignatureCase{"EmptyFirstLine", "\r\n" + Head}),
    [](const ::testing::TestParamInfo<SignatureCase>& info) { return std::string(info.param.name); });

// What a message can say about why a file is not a page file: the line and
// what it holds, quoted so that no control character reaches a terminal.
TEST(PageFileDetail, NamesTheLineThatIsNotWhatAPageFileHolds)
{
    const struct {
        std::string bytes;
        std::string detail;
    } cases[] = {
        {"", "It is empty; a page file starts with the line " + Sig + "."},
        {"not a page\r\n", "Line 1 is \"not a page\", not the line " + Sig + " that starts a page file."},
        {"\x1B[2J\"\\\xE9\r\n",
         "Line 1 is \"\\x1B[2J\\x22\\x5C\\xE9\", not the line " + Sig + " that starts a page file."},
        {std::string(50, 'x') + "\r\n",
         "Line 1 is \"" + std::string(40, 'x') + "...\", not the line " + Sig + " that starts a page file."},
        {Head + "T\r\nB\r\nS\r\n1\r\nX\r\n2x\r\n", "Line 9 should give the number of lines of the next object."},
        {Head + "T\r\nB\r\nS\r\n1\r\nX\r\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsePageFile(c.bytes, "a.wbl").detail, c.detail) << c.bytes;
}

// ---- Count lines ----

TEST(PageFileCountLine, NotANumberStopsReadingAndKeepsWhatWasRead)
{
    // The block after 2x is well formed but must not be read: without a count there is no telling
    // where the next block starts. Title and first object stay, unlike after a refusal.
    const std::string bytes = Head + "T\r\nB\r\nS\r\n1\r\nX\r\n2x\r\n1\r\nY\r\n";
    const PageFileReadResult result = parsePageFile(bytes, "a.wbl");
    EXPECT_EQ(result.status, PageFileStatus::BadCountLine);
    EXPECT_EQ(result.message, "'2x' is not a valid integer value");
    EXPECT_EQ(result.page.title(), "T");
    EXPECT_EQ(objectsOf(result.page), (std::vector<Lines>{{"X"}}));
}

TEST(PageFileCountLine, EmptyLineAfterTheLastBlockIsABadCountLine)
{
    // The last CR LF forms a line that is there but empty, and so is read as a count. Without it
    // the file would simply end after HRuling0, which is fine.
    const std::string bytes = Head + "T\r\nB\r\nS\r\n2\r\n#*(\r\nHRuling0\r\n\r\n";
    const PageFileReadResult result = parsePageFile(bytes, "a.wbl");
    EXPECT_EQ(result.status, PageFileStatus::BadCountLine);
    EXPECT_EQ(result.message, "'' is not a valid integer value");
    EXPECT_EQ(objectsOf(result.page), (std::vector<Lines>{{"#*(", "HRuling0"}}));
}

TEST(PageFileCountLine, OutOfRangeIsABadCountLine)
{
    // 4294967296 is 2 to the power 32. Cut down to 32 bits it would become 0, a count that is
    // allowed and keeps no object, so the overflow has to be noticed and not wrapped.
    const PageFileReadResult result = parsePageFile(Head + "T\r\nB\r\nS\r\n4294967296\r\n", "a.wbl");
    EXPECT_EQ(result.status, PageFileStatus::BadCountLine);
    EXPECT_EQ(result.message, "'4294967296' is not a valid integer value");
    EXPECT_EQ(result.page.count(), 0);
}

TEST(PageFileCountLine, HugeCountAtTheEndKeepsTheObjectWithBoundedPadding)
{
    // Two lines follow a count of two billion. The object is filled up with empty lines only to
    // MaxPaddedLines, so a short file cannot ask for gigabytes.
    const PageFileReadResult result = parsePageFile(Head + "T\r\nB\r\nS\r\n2000000000\r\n!@#NFFF\r\nText0\r\n", "a.wbl");
    ASSERT_EQ(result.status, PageFileStatus::Ok);
    ASSERT_EQ(result.page.count(), 1);
    const Lines& lines = result.page.object(0).Lines;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(MaxPaddedLines));
    EXPECT_EQ(lines[0], "!@#NFFF");
    EXPECT_EQ(lines[1], "Text0");
    EXPECT_EQ(lines.back(), "");
}

TEST(PageFileCountLine, HugeCountKeepsEveryLineTheFileHolds)
{
    // The bound holds for padding alone: 100 lines more than MaxPaddedLines are in the file, and
    // all of them are kept with none added.
    std::string bytes = Head + "T\r\nB\r\nS\r\n2147483647\r\n";
    for (int i = 0; i < MaxPaddedLines + 100; ++i)
        bytes += "x\r\n";
    const PageFileReadResult result = parsePageFile(bytes, "a.wbl");
    ASSERT_EQ(result.status, PageFileStatus::Ok);
    ASSERT_EQ(result.page.count(), 1);
    EXPECT_EQ(result.page.object(0).Lines.size(), static_cast<std::size_t>(MaxPaddedLines + 100));
}

// ---- Object limit ----

std::string fileWithBlocks(int blocks)
{
    // Each block is a count of 2 and two lines, the second ending in the block's index from 0, so
    // that a test can tell which block an object came from.
    std::string bytes = Head + "T\r\nB\r\nS\r\n";
    for (int i = 0; i < blocks; ++i)
        bytes += "2\r\n#*%\r\nParagrpah" + std::to_string(i) + "\r\n";
    return bytes;
}

TEST(PageFileObjectLimit, FiveHundredTwelveBlocksAreRead)
{
    const PageFileReadResult result = parsePageFile(fileWithBlocks(512), "a.wbl");
    EXPECT_EQ(result.status, PageFileStatus::Ok);
    EXPECT_EQ(result.page.count(), 512);
    // Objects count from 0, so 511 is the last of 512; its text shows that none was dropped or
    // moved.
    EXPECT_EQ(result.page.object(511).line(1), "Paragrpah511");
}

TEST(PageFileObjectLimit, MoreThanFiveHundredTwelveBlocksRefuseTheWholeFile)
{
    // One block too many gives up everything read so far, title included, where a bad count line
    // keeps it.
    const PageFileReadResult result = parsePageFile(fileWithBlocks(513), "/tmp/big.wbl");
    EXPECT_EQ(result.status, PageFileStatus::TooManyObjects);
    EXPECT_EQ(result.message, "The file /tmp/big.wbl holds more than 512 objects!");
    EXPECT_EQ(result.page.count(), 0);
    EXPECT_EQ(result.page.title(), "");
}

TEST(PageFileObjectLimit, BlocksWithoutLinesDoNotCount)
{
    // The page is full already, so these two counts would push it over the limit if blocks were
    // counted and not objects.
    const PageFileReadResult result = parsePageFile(fileWithBlocks(512) + "0\r\n0\r\n", "a.wbl");
    EXPECT_EQ(result.status, PageFileStatus::Ok);
    EXPECT_EQ(result.page.count(), 512);
}

TEST(PageFileObjectLimit, ThePropertiesBlockIsNoObjectOfAFullPage)
{
    // A block whose first line is PAGE-PROPERTIES goes to the page's properties, so it still fits
    // after 512 objects.
    const PageFileReadResult result =
        parsePageFile(fileWithBlocks(512) + "2\r\nPAGE-PROPERTIES\r\nDescription:d\r\n", "a.wbl");
    EXPECT_EQ(result.status, PageFileStatus::Ok);
    EXPECT_EQ(result.page.count(), 512);
    EXPECT_EQ(result.page.properties().value(PageProperty::Description), "d");
}

// ---- Page properties ----

// A block of properties where an older editor left it, with objects it put
// after it, and lines a stranger wrote: each object is read, the lines
// that name no property are passed over, a later value of a name wins.
TEST(PageFileProperties, ReadWhereverTheBlockStands)
{
    const std::string bytes = Head + "T\r\nB\r\nS\r\n2\r\n#*(\r\nHRuling0\r\n"
                                     "7\r\nPAGE-PROPERTIES\r\nDescription:a: b\r\nno colon\r\n:no name\r\n"
                                     "Colour:\r\nLanguage:de\r\nLanguage:fr\r\n"
                                     "2\r\n#*%\r\nParagrpah0\r\n";
    const PageFileReadResult result = parsePageFile(bytes, "a.wbl");
    ASSERT_EQ(result.status, PageFileStatus::Ok);
    EXPECT_EQ(objectsOf(result.page), (std::vector<Lines>{{"#*(", "HRuling0"}, {"#*%", "Paragrpah0"}}));
    // These are the lines of the two objects' count lines, counted from 1. The first stands after
    // six head lines, at 7, with its lines at 8 and 9. The properties take a count at 10 and seven
    // lines up to 17, so the next count is at 18. The properties block has no entry here.
    EXPECT_EQ(result.objectLines, (std::vector<int>{7, 18}));
    // A line is split at its first colon, so the value "a: b" keeps its own. "Colour:" leaves no
    // entry, and the second Language replaces the first.
    EXPECT_EQ(result.page.properties().entries(),
              (std::vector<PageProperties::Entry>{{"Description", "a: b"}, {"Language", "fr"}}));
}

// ---- Files on disk ----

class PageFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        mFolder = std::filesystem::temp_directory_path() /
                  ("webloom-reader-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }
    std::string path(const std::string& name) const { return (mFolder / name).string(); }

    std::filesystem::path mFolder;
};

TEST_F(PageFileOnDisk, ReadsAFile)
{
    const std::string file = path("page.wbl");
    // The stream is a temporary that closes at the end of the statement, so its bytes are in the
    // file before it is read.
    std::ofstream(file, std::ios::binary) << Head << "T\r\nB\r\nS\r\n2\r\n#*(\r\nHRuling0\r\n";
    const PageFileReadResult result = readPageFile(file);
    EXPECT_EQ(result.status, PageFileStatus::Ok);
    EXPECT_EQ(objectsOf(result.page), (std::vector<Lines>{{"#*(", "HRuling0"}}));
}

TEST_F(PageFileOnDisk, MissingFileIsInvalidAndItsLongPathIsKeptWhole)
{
    // At 124 characters the name is long but within the usual limit of 255, so opening it fails
    // because the file is missing and not because of its name.
    const std::string file = path(std::string(120, 'n') + ".wbl");
    const PageFileReadResult result = readPageFile(file);
    EXPECT_EQ(result.status, PageFileStatus::Invalid);
    EXPECT_EQ(result.message, "The file " + file + " is invalid!");
    EXPECT_EQ(result.readError, "No such file or directory");
}

TEST_F(PageFileOnDisk, FolderIsInvalid)
{
    // Unlike a missing file, a folder can be opened for reading on Linux and fails only when read;
    // the answer must be the same.
    const PageFileReadResult result = readPageFile(mFolder.string());
    EXPECT_EQ(result.status, PageFileStatus::Invalid);
    EXPECT_EQ(result.message, "The file " + mFolder.string() + " is invalid!");
}

TEST_F(PageFileOnDisk, EmptyFileIsInvalid)
{
    const std::string file = path("empty.wbl");
    std::ofstream(file, std::ios::binary).flush();
    EXPECT_EQ(readPageFile(file).status, PageFileStatus::Invalid);
}

// A valid page file whose lines fall across the reader's pieces at every
// kind of place: long lines cut at 255, CRs without LF, LFs inside lines.
std::string scatteredPageFile(unsigned seed, std::size_t titleLength)
{
    // The standard fixes the numbers this generator gives for a seed, and pick takes a plain
    // remainder instead of a library distribution, so a seed makes the same file everywhere.
    std::mt19937 random(seed);
    const auto pick = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    const auto line = [&] {
        std::string text;
        // About a quarter of the lines have 250 to 649 characters, on both sides of the cut at
        // 255; the others have 0 to 59.
        const int length = pick(4) == 0 ? 250 + pick(400) : pick(60);
        for (int i = 0; i < length; ++i)
            text += pick(40) == 0 ? '\n' : static_cast<char>('a' + pick(26));
        // About a third of the lines end in CR alone. When the next line happens to start with LF,
        // that LF is taken as part of the line end, but the number of lines stays the same.
        return text + (pick(3) == 0 ? "\r" : "\r\n");
    };
    std::string bytes = Head + std::string(titleLength, 'T') + "\r\nB\r\nS\r\n";
    while (bytes.size() < 300000) {
        const int count = 1 + pick(6);
        bytes += std::to_string(count) + "\r\n";
        for (int i = 0; i < count; ++i)
            bytes += line();
    }
    return bytes;
}

TEST_F(PageFileOnDisk, AFileReadInPiecesGivesThePageOfItsBytes)
{
    const std::string file = path("scattered.wbl");
    for (unsigned seed = 1; seed <= 4; ++seed) {
        // The title's length shifts all that follows, so the same lines meet the borders of the
        // pieces at other places. 254 lies just under the longest line kept, and 300 is cut.
        for (const std::size_t titleLength : {0u, 1u, 254u, 300u}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", title " + std::to_string(titleLength));
            std::string bytes = scatteredPageFile(seed, titleLength);
            if (seed == 4)
                bytes.insert(bytes.size() - 70000, 1, '\x1A'); // the file ends there
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
            // The same bytes parsed from memory give the expected result, so the two ways of
            // reading are compared and no page is spelled out.
            const PageFileReadResult expected = parsePageFile(bytes, file);
            const PageFileReadResult read = readPageFile(file);
            ASSERT_EQ(read.status, expected.status) << read.message;
            EXPECT_EQ(read.page.title(), expected.page.title());
            EXPECT_EQ(objectsOf(read.page), objectsOf(expected.page));
            EXPECT_EQ(read.objectLines, expected.objectLines);
        }
    }
}

// A batch reads every file into one result: each read must give exactly
// what a fresh read gives, whatever the file before held or how it failed.
TEST_F(PageFileOnDisk, ReadingIntoAnEarlierResultGivesWhatAFreshReadGives)
{
    // The order matters, as each file is read over what the one before left. After "long objects",
    // the second object of "block cut short" has one line of three, and its padding must be empty,
    // not the earlier g and h. The file after that has empty head lines where B and S stood.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"scattered", scatteredPageFile(1, 3)},
        {"long objects", Head + "T\r\nB\r\nS\r\n5\r\na\r\nb\r\nc\r\nd\r\ne\r\n5\r\nf\r\ng\r\nh\r\ni\r\nj\r\n"},
        {"block cut short", Head + "T\r\nB\r\nS\r\n2\r\n#*(\r\nHRuling0\r\n3\r\nlong line of the last one\r\n"},
        {"fewer and shorter objects", Head + "T\r\n\r\n\r\n2\r\n#*(\r\nHRuling0\r\n1\r\n#*(\r\n"},
        {"bad count line after objects", Head + "T\r\nB\r\nS\r\n1\r\n#*(\r\nx\r\n1\r\n#*(\r\n"},
        {"too many objects", fileWithBlocks(513)},
        {"scattered again", scatteredPageFile(2, 0)},
        {"bad signature", "not a page\r\n"},
        {"full page", fileWithBlocks(512)},
    };
    // One result lives through the whole loop and the missing file after it; a new one for each
    // file would test nothing.
    PageFileReadResult reused;
    const auto readInto = [&](const std::string& file) {
        // What an editor might have done to the page before: none of it may
        // survive into the next read.
        if (reused.page.count() > 0) {
            // Selecting needs an object, and some reads before leave a page without one.
            reused.page.select(0);
            reused.page.keepForUndelete({"#*(", "HRuling9"}, 0);
        }
        reused.page.markUntitled();
        reused.page.markModified();
        readPageFile(file, reused);
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string file = path("page.wbl");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        readInto(file);
        // Reads the same file into a new result, so a difference can only come from what reused
        // held before.
        const PageFileReadResult fresh = readPageFile(file);
        EXPECT_EQ(reused.status, fresh.status);
        EXPECT_EQ(reused.message, fresh.message);
        EXPECT_EQ(reused.readError, fresh.readError);
        EXPECT_EQ(reused.page.title(), fresh.page.title());
        EXPECT_EQ(reused.page.backgroundPicture(), fresh.page.backgroundPicture());
        EXPECT_EQ(reused.page.backgroundServerLocation(), fresh.page.backgroundServerLocation());
        EXPECT_EQ(objectsOf(reused.page), objectsOf(fresh.page));
        EXPECT_EQ(reused.objectLines, fresh.objectLines);
        EXPECT_EQ(reused.page.modified(), fresh.page.modified());
        EXPECT_FALSE(reused.page.untitled());
        EXPECT_FALSE(reused.page.undeleteAvailable());
        EXPECT_EQ(reused.page.SelectedIndex(), PageRecord::NoSelection);
    }
    SCOPED_TRACE("missing file");
    // The read before left a full page of 512 objects, so a failure to open must empty the page as
    // well as set the status.
    readInto(path("missing.wbl"));
    EXPECT_EQ(reused.status, PageFileStatus::Invalid);
    EXPECT_EQ(reused.readError, "No such file or directory");
    EXPECT_EQ(reused.page.count(), 0);
    EXPECT_EQ(reused.page.title(), "");
}

// Whether reading file in a child allowed extra bytes of address space more
// than it has gives a result that passes check; a reader that runs out of
// memory fails.
template <typename Check>
bool readsWithin(const std::string& file, rlim_t extra, Check check)
{
    // The limit has to be set in a child, since it would otherwise stay on the test program for
    // the tests that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        long pages = 0;
        // The first number in statm is the size of the address space in pages. Multiplied by the
        // page size it is what the child has already, so extra counts only what reading adds.
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + extra;
        const rlimit space{limit, limit};
        ::setrlimit(RLIMIT_AS, &space);
        ::_exit(check(readPageFile(file)) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An allocation failure that nobody catches aborts the child by a signal, so WIFEXITED is
    // false. A wrong result exits with 1. Both count as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PageFileOnDisk, MemoryIsBoundedByThePageNotByTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves a vast range of addresses for its own records, far beyond any
    // limit set here.
    GTEST_SKIP() << "an address-space limit cannot hold a program built with AddressSanitizer";
#endif
    // A page whose title line runs on to the largest file a page may be (a
    // sparse file: no disk is used), read by a child allowed half the file.
    const std::string file = path("huge.wbl");
    const std::string tail = "\r\nB\r\nS\r\n2\r\n#*(\r\nHRuling0\r\n";
    std::ofstream(file, std::ios::binary) << Head;
    // Growing the file fills it with zero bytes up to where the tail just fits, which makes the
    // file exactly MaxPageFileBytes long. The zeros join into one title line, kept as 255 NUL
    // characters.
    std::filesystem::resize_file(file, MaxPageFileBytes - tail.size());
    std::ofstream(file, std::ios::binary | std::ios::app) << tail;
    ASSERT_EQ(std::filesystem::file_size(file), MaxPageFileBytes);

    // With half the file's size to spare, a reader that loads the file whole or keeps the full
    // title line fails, while one that drops what is past 255 gets through.
    EXPECT_TRUE(readsWithin(file, MaxPageFileBytes / 2, [](const PageFileReadResult& result) {
        return result.status == PageFileStatus::Ok && result.page.title() == std::string(255, '\0') &&
               result.page.count() == 1;
    })) << "the reader ran out of its memory or misread";
}

// ---- Size limits ----

TEST_F(PageFileOnDisk, AFileLargerThanAPageMayBeIsRefusedUnread)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an address-space limit cannot hold a program built with AddressSanitizer";
#endif
    // A sparse file of 1 GiB after a valid head: refused by its size, with
    // next to no memory, whatever its lines would have been.
    const std::string file = path("giant.wbl");
    std::ofstream(file, std::ios::binary) << Head << "T\r\nB\r\nS\r\n2147483647\r\n";
    std::filesystem::resize_file(file, std::uintmax_t(1) << 30);
    // 8 MiB is far below the file's 1 GiB. The status must be TooLarge even though the count line
    // would take in every line there is.
    EXPECT_TRUE(readsWithin(file, 8 << 20, [&](const PageFileReadResult& result) {
        return result.status == PageFileStatus::TooLarge && result.page.count() == 0 &&
               result.message == "The file " + file + " is larger than 16 MiB!";
    }));
}

// Files of the largest size a page may be, each made of one kind of line
// under a count that asks for every line there is: the reader keeps to a few
// times the file's size, reading the page or refusing it with a message.
struct LineShapeCase {
    // Names the test and also its folder, so it must suit both.
    const char* name;
    std::string line;
};

std::ostream& operator<<(std::ostream& out, const LineShapeCase& c) { return out << c.name; }

class PageFileOfOneLineShape : public ::testing::TestWithParam<LineShapeCase> {};

TEST_P(PageFileOfOneLineShape, TakesMemoryOfTheOrderOfTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an address-space limit cannot hold a program built with AddressSanitizer";
#endif
    // The folder is made here because this suite has parameters and does not use the
    // PageFileOnDisk fixture.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("webloom-reader-shape-" + std::to_string(::getpid()) + "-" +
                                          GetParam().name);
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "lines.wbl").string();
    {
        // The count is the largest 32-bit integer, so all lines that follow belong to one object,
        // and a page that is read has a count of 1. The scope frees this string of nearly 16 MiB
        // before the child is forked.
        std::string bytes = Head + "T\r\nB\r\nS\r\n2147483647\r\n";
        const std::string& line = GetParam().line;
        bytes.reserve(MaxPageFileBytes);
        // Only whole lines are added, so the file stays within the byte limit and ends less than
        // one line short of it.
        while (bytes.size() + line.size() <= MaxPageFileBytes)
            bytes += line;
        std::ofstream(file, std::ios::binary) << bytes;
    }
    const bool bounded = readsWithin(file, 4 * MaxPageFileBytes, [&](const PageFileReadResult& result) {
        // Which branch applies depends on the shape. Lines of a lone CR come to more than 16
        // million, far over the 262144 allowed, and are refused; the longest lines take 257 bytes
        // each, some 65000 in all, and are read.
        if (result.status == PageFileStatus::TooLarge)
            return result.page.count() == 0 &&
                   result.message == "The file " + file + " holds more than " +
                                         std::to_string(MaxPageFileLines) + " lines!";
        return result.status == PageFileStatus::Ok && result.page.count() == 1;
    });
    // Cleans up before the check, so the large file goes whatever the outcome.
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(bounded) << "the reader ran out of its memory or misread";
}

// In libstdc++ a string of up to 15 characters needs no allocation of its own, so lines of 16 are
// the shortest that cost one each, the worst ratio of memory to file.
INSTANTIATE_TEST_SUITE_P(PageFile, PageFileOfOneLineShape,
                         ::testing::Values(LineShapeCase{"EmptyLinesEndedByCrAlone", "\r"},
                                           LineShapeCase{"EmptyLines", "\r\n"},
                                           LineShapeCase{"OneCharacterLines", "x\r\n"},
                                           LineShapeCase{"LinesJustTooLongToBeHeldInPlace",
                                                         std::string(16, 'x') + "\r\n"},
                                           LineShapeCase{"LongestLines", std::string(255, 'x') + "\r\n"}),
                         [](const ::testing::TestParamInfo<LineShapeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PageFileSizeLimit, AFileOfTheLargestSizeIsReadAndOneByteMoreIsRefused)
{
    std::string bytes = Head + "T\r\nB\r\nS\r\n1\r\n";
    bytes.resize(MaxPageFileBytes, 'a'); // one long last line, cut at 255
    // The limit counts the bytes of the file, not what is kept: of this last line only 255
    // characters stay, yet one byte more refuses the file.
    EXPECT_EQ(parsePageFile(bytes, "a.wbl").status, PageFileStatus::Ok);
    bytes += 'a';
    const PageFileReadResult refused = parsePageFile(bytes, "/site/big.wbl");
    EXPECT_EQ(refused.status, PageFileStatus::TooLarge);
    EXPECT_EQ(refused.message, "The file /site/big.wbl is larger than 16 MiB!");
    EXPECT_EQ(refused.page.title(), "");
}

TEST(PageFileSizeLimit, AFileOfTheMostLinesIsReadAndOneLineMoreIsRefused)
{
    // Six head lines, a count line and the object's lines make the file's lines.
    const auto fileOfLines = [](std::size_t lines) {
        // Head gives three lines, T, B and S three more and the count one, so lines - 7 lone CRs,
        // each an empty line, bring the file to exactly lines.
        return Head + "T\r\nB\r\nS\r\n2147483647\r\n" + std::string(lines - 7, '\r');
    };
    const PageFileReadResult most = parsePageFile(fileOfLines(MaxPageFileLines), "a.wbl");
    ASSERT_EQ(most.status, PageFileStatus::Ok) << most.message;
    // With 262144 lines allowed, 262137 are left for the object.
    EXPECT_EQ(most.page.object(0).Lines.size(), MaxPageFileLines - 7);

    const PageFileReadResult refused = parsePageFile(fileOfLines(MaxPageFileLines + 1), "/site/long.wbl");
    // Too many lines and too many bytes share this status; the message tells them apart. The file
    // itself is well under the byte limit.
    EXPECT_EQ(refused.status, PageFileStatus::TooLarge);
    EXPECT_EQ(refused.message, "The file /site/long.wbl holds more than " + std::to_string(MaxPageFileLines) +
                                   " lines!");
    EXPECT_EQ(refused.page.count(), 0);
    EXPECT_EQ(refused.page.title(), "");
}

} // namespace
} // namespace webloom
