#include "core/check/findingreport.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

Finding finding(std::string id, int line)
{
    return Finding{std::move(id), FindingLevel::Warning, "M", "O", 0, line};
}

TEST(JsonReport, WrittenFileByFileAsOneArray)
{
    // Files without findings, first, between and last, leave no trace: no
    // stray comma, no empty entry.
    const std::vector<FileFindings> files{
        {"none.wbl", {}}, {"a.wbl", {finding("x", 7)}}, {"empty.wbl", {}}, {"b.wbl", {finding("y", 8), finding("z", 9)}}, {"last.wbl", {}}};
    const std::string expected = "[\n"
                                 "  {\"file\": \"a.wbl\", \"line\": 7, \"level\": \"warning\", \"id\": \"x\", \"message\": \"M\", \"object\": \"O\"},\n"
                                 "  {\"file\": \"b.wbl\", \"line\": 8, \"level\": \"warning\", \"id\": \"y\", \"message\": \"M\", \"object\": \"O\"},\n"
                                 "  {\"file\": \"b.wbl\", \"line\": 9, \"level\": \"warning\", \"id\": \"z\", \"message\": \"M\", \"object\": \"O\"}\n"
                                 "]\n";
    EXPECT_EQ(jsonReport(files), expected);

    // The same bytes from the parts, each made apart from the others as the
    // worker threads make them.
    std::vector<std::string> parts;
    for (const FileFindings& file : files)
        parts.push_back(jsonFindings(file.file, file.findings));
    JsonReportWriter writer;
    std::string written;
    for (const std::string& part : parts)
        written += writer.add(part);
    EXPECT_EQ(written + writer.finish(), expected);
}

TEST(JsonReport, NoFindingsIsAnEmptyArray)
{
    EXPECT_EQ(jsonReport({}), "[]\n");
    EXPECT_EQ(jsonReport({{"a.wbl", {}}, {"b.wbl", {}}}), "[]\n");
}

} // namespace
} // namespace webloom
