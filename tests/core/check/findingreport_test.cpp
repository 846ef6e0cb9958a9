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

// Names and texts as the JSON report gives them: valid UTF-8 as it is;
// anything else with each stray byte as U+FFFD, and the bytes themselves in
// an extra field, "%" and every byte outside printable ASCII as %HH, so that
// they can be had back exactly.
struct JsonTextCase {
    const char* name;
    std::string text;
    std::string field;      // the JSON text of the field's value
    std::string bytesField; // the JSON text of the extra field's value; empty when there is none
};

std::ostream& operator<<(std::ostream& out, const JsonTextCase& c) { return out << c.name; }

class JsonText : public ::testing::TestWithParam<JsonTextCase> {};

TEST_P(JsonText, IsValidUtf8AndKeepsTheBytes)
{
    const JsonTextCase& c = GetParam();
    const std::string part =
        jsonFindings(c.text, {Finding{"x", FindingLevel::Error, c.text, c.text, 0, 4}});
    std::string expected = "  {\"file\": " + c.field;
    if (!c.bytesField.empty())
        expected += ", \"file_bytes\": " + c.bytesField;
    expected += ", \"line\": 4, \"level\": \"error\", \"id\": \"x\", \"message\": " + c.field;
    if (!c.bytesField.empty())
        expected += ", \"message_bytes\": " + c.bytesField;
    expected += ", \"object\": " + c.field;
    if (!c.bytesField.empty())
        expected += ", \"object_bytes\": " + c.bytesField;
    expected += "}";
    EXPECT_EQ(part, expected);
}

const std::string Replacement = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Report, JsonText,
    ::testing::Values(
        JsonTextCase{"Ascii", "a b.wbl", "\"a b.wbl\"", ""},
        JsonTextCase{"QuotesAndControls", "a\"\\\n\x01", "\"a\\\"\\\\\\u000a\\u0001\"", ""},
        JsonTextCase{"TwoThreeAndFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"", ""},
        JsonTextCase{"HighestCodePoint", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\"", ""},
        JsonTextCase{"Surrogate", "a\xED\xA0\x80", "\"a" + Replacement + Replacement + Replacement + "\"", "\"a%ED%A0%80\""},
        JsonTextCase{"BeyondTheHighestCodePoint", "\xF4\x90\x80\x80", "\"" + Replacement + Replacement + Replacement + Replacement + "\"",
                     "\"%F4%90%80%80\""},
        JsonTextCase{"OverlongSlash", "\xC0\xAF", "\"" + Replacement + Replacement + "\"", "\"%C0%AF\""},
        JsonTextCase{"OverlongThreeBytes", "\xE0\x80\xAF", "\"" + Replacement + Replacement + Replacement + "\"", "\"%E0%80%AF\""},
        JsonTextCase{"OverlongFourBytes", "\xF0\x80\x80\xAF", "\"" + Replacement + Replacement + Replacement + Replacement + "\"",
                     "\"%F0%80%80%AF\""},
        JsonTextCase{"Latin1WithPercentAndQuote", "caf\xE9 100% \"x\"\n", "\"caf" + Replacement + " 100% \\\"x\\\"\\u000a\"",
                     "\"caf%E9 100%25 \\\"x\\\"%0A\""},
        JsonTextCase{"SequenceCutShortAtTheEnd", "\xE2\x82", "\"" + Replacement + Replacement + "\"", "\"%E2%82\""}),
    [](const ::testing::TestParamInfo<JsonTextCase>& info) { return std::string(info.param.name); });

// One finding is one line of text: no name or text can start another line
// or send a terminal a control sequence.
TEST(TextReport, ControlBytesInNamesAndTextsAreEscaped)
{
    const std::string file = "site/a\nindex.wbl:1: error: forged [x]\r.wbl";
    const Finding hostile{"picture-missing", FindingLevel::Warning,
                          "Text \"T\" holds \x1B[2J\x1B]0;title\x07 and \x7F, \x9B" "1m, \xC2\x9B" "1m; caf\xC3\xA9 and caf\xE9 stay",
                          "T", 0, 7};
    EXPECT_EQ(textReport(file, {hostile}),
              "site/a\\x0aindex.wbl:1: error: forged [x]\\x0d.wbl:7: warning: Text \"T\" holds \\x1b[2J\\x1b]0;title\\x07 and "
              "\\x7f, \\x9b1m, \\xc2\\x9b1m; caf\xC3\xA9 and caf\xE9 stay [picture-missing]\n");
    // A report of ordinary names and texts is what it always was.
    EXPECT_EQ(textReport("a.wbl", {finding("x", 4)}), "a.wbl:4: warning: M [x]\n");
}

} // namespace
} // namespace webloom
