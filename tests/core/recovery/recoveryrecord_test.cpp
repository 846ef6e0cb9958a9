/*
 * Checks that a record written by recoveryRecordText and read by parseRecoveryRecord comes back
 * equal, and that damaged text yields no record at all. Both tests start from sampleRecord, which
 * leaves the object count, page stamp and digest unset. One sets those fields in steps and counts
 * the lines written; the other spoils the sample's text in a different way per case.
 */
#include "core/recovery/recoveryrecord.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

RecoveryRecord sampleRecord()
{
    return {"/home/user/site/index.wbl", false, 1766415760, {4242, 987654321, "6b1e9c3a-0000-4c1d-9d7e-1f2a3b4c5d6e"}};
}

TEST(RecoveryRecord, ReadsBackWhatWasWritten)
{
    RecoveryRecord odd = sampleRecord();
    // A path may hold anything but a NUL; the record must keep it whole.
    odd.pageName = "/tmp/100% new\nline\r=x.wbl";
    RecoveryRecord untitled = sampleRecord();
    untitled.pageName = "page3";
    untitled.untitled = true;
    for (const RecoveryRecord& record : {sampleRecord(), odd, untitled}) {
        const std::string text = recoveryRecordText(record);
        // Seven line ends even for the odd name show that its own newline is escaped; a raw one
        // would make eight.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7) << text;
        EXPECT_EQ(parseRecoveryRecord(text), record);
    }
    // With the copy's objects and the page file's stamp, as the folder writes it.
    RecoveryRecord full = sampleRecord();
    full.objects = 512;
    full.pageStamp = FileStamp{true, 2049, 1234567, 4096, 1766415760123456789};
    RecoveryRecord gone = sampleRecord();
    // Zero objects and a default stamp are values, not absences: both still get their lines, so
    // this record has 7 + 2 = 9.
    gone.objects = 0;
    gone.pageStamp = FileStamp{};
    for (const RecoveryRecord& record : {full, gone}) {
        const std::string text = recoveryRecordText(record);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9) << text;
        EXPECT_EQ(parseRecoveryRecord(text), record);
    }
    // With the digest of the page file's content too.
    full.pageDigest = std::string(32, 'a') + std::string(32, '9');
    const std::string text = recoveryRecordText(full);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10) << text;
    EXPECT_EQ(parseRecoveryRecord(text), full);
}

TEST(RecoveryRecord, DamagedTextIsNoRecord)
{
    const std::string whole = recoveryRecordText(sampleRecord());
    // Where a bad line is appended, a complete record stands before it, so the line must spoil the
    // whole text rather than be skipped. A stamp needs five numbers, so four and six both fail; a
    // digest needs 64 lowercase hex digits.
    const std::string cases[] = {
        "",
        whole.substr(0, whole.size() - 1),                      // last line cut short
        whole.substr(0, whole.find("pid=")),                   // fields missing
        "Some other file\n" + whole.substr(whole.find('\n') + 1),
        whole + "untitled=maybe\n",
        whole + "pid=12x\n",
        whole + "page=bad%4\n",
        whole + "a line without an equals sign\n",
        whole + "objects=-1\n",
        whole + "objects=many\n",
        whole + "stamp=1 2 3 4\n",
        whole + "stamp=1 2 3 4 5 6\n",
        whole + "stamp=2 2 3 4 5\n",
        whole + "stamp=1 2 3 4 x\n",
        whole + "digest=" + std::string(63, 'a') + "\n",
        whole + "digest=" + std::string(64, 'A') + "\n",
        whole + "digest=" + std::string(63, 'a') + "g\n",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(parseRecoveryRecord(text), std::nullopt) << text;
}

} // namespace
} // namespace webloom
