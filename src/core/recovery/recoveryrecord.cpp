/*
 * Turns a recovery record into lines of text and back. The writing side puts a fixed first line
 * before KEY=VALUE lines, with each value escaped so that it stays on its own line. The reading
 * side splits the lines into a map, undoes the escapes, and only then checks and converts the
 * fields. It gives a whole record or nothing, so a caller never sees one half filled. The two
 * sides share the first line, the key names and the order of the stamp's numbers, which must
 * change together.
 */
#include "core/recovery/recoveryrecord.h"

#include "core/model/textrules.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

namespace webloom {

namespace {

constexpr std::string_view FirstLine = "Webloom recovery record 1";

// Control bytes and "%" become "%" and the byte in hex, so a line break in a page name cannot end
// its line early, and "100%" is written "100%25". An "=" is left as it is, because the reader
// splits a line at its first one only.
std::string escaped(std::string_view value)
{
    std::string out;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || c == '%') {
            out += '%';
            appendHexByte(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        unsigned byte = 0;
        // Two digits must follow the "%": in "a%4" the "%" is at 1 and 3 - 1 = 2, so the value is
        // refused before the digits are read.
        if (value.size() - i < 3)
            return std::nullopt;
        const auto [ptr, error] = std::from_chars(value.data() + i + 1, value.data() + i + 3, byte, 16);
        // Refuses a pair of which only the first digit is hex, such as "%4g", where the conversion
        // stops early.
        if (error != std::errc() || ptr != value.data() + i + 3)
            return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

// The number must take up the whole text: "12x", " 12", an empty text and a value too large for
// Number all fail.
template <typename Number>
bool parseNumber(const std::string& text, Number& value)
{
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && ptr == text.data() + text.size();
}

// "EXISTS DEVICE INODE SIZE MODIFIED", as the record writes a file stamp.
std::optional<FileStamp> parseStamp(const std::string& text)
{
    // Starting with one empty part means two blanks in a row give an empty part, which fails below
    // instead of being skipped.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == ' ')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    FileStamp stamp;
    int exists = 0;
    // The count is tested first, so the parts are indexed only when all five are there.
    if (parts.size() != 5 || !parseNumber(parts[0], exists) || exists < 0 || exists > 1 ||
        !parseNumber(parts[1], stamp.device) || !parseNumber(parts[2], stamp.inode) ||
        !parseNumber(parts[3], stamp.size) || !parseNumber(parts[4], stamp.modifiedNs))
        return std::nullopt;
    stamp.exists = exists == 1;
    return stamp;
}

// 64 lower-case hex digits, as a content digest is written.
bool isDigest(const std::string& text)
{
    // Upper case is refused because digests are compared as text, and the same digest in other
    // letters would count as a changed file.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return hexDigitValue(c) >= 0 && !(c >= 'A' && c <= 'F');
           });
}

} // namespace

std::string recoveryRecordText(const RecoveryRecord& record)
{
    std::string text(FirstLine);
    text += '\n';
    const auto line = [&](std::string_view key, std::string_view value) {
        text += key;
        text += '=';
        text += escaped(value);
        text += '\n';
    };
    line("page", record.pageName);
    line("untitled", record.untitled ? "1" : "0");
    line("written", std::to_string(record.writtenAt));
    line("pid", std::to_string(record.writer.pid));
    line("start", std::to_string(record.writer.startTime));
    line("boot", record.writer.bootId);
    // A negative count is left out, since the reader refuses one.
    if (record.objects >= 0)
        line("objects", std::to_string(record.objects));
    if (const std::optional<FileStamp>& stamp = record.pageStamp)
        line("stamp", std::to_string(stamp->exists) + " " + std::to_string(stamp->device) + " " +
                          std::to_string(stamp->inode) + " " + std::to_string(stamp->size) + " " +
                          std::to_string(stamp->modifiedNs));
    if (record.pageDigest)
        line("digest", *record.pageDigest);
    return text;
}

std::optional<RecoveryRecord> parseRecoveryRecord(std::string_view text)
{
    std::map<std::string, std::string, std::less<>> values;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Every line is written with a line break at its end, so a last line without one is
        // incomplete.
        if (end == std::string_view::npos)
            return std::nullopt; // cut short
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (first) {
            if (line != FirstLine)
                return std::nullopt;
            first = false;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        std::optional<std::string> value = unescaped(line.substr(equals + 1));
        if (!value)
            return std::nullopt;
        // A key given twice keeps its last value, and an unknown key is stored but never looked
        // at.
        values[std::string(line.substr(0, equals))] = std::move(*value);
    }
    // This also refuses an empty text, for which the loop above never runs.
    for (const char* key : {"page", "untitled", "written", "pid", "start", "boot"})
        if (!values.contains(key))
            return std::nullopt;

    RecoveryRecord record;
    record.pageName = values["page"];
    if (values["untitled"] != "0" && values["untitled"] != "1")
        return std::nullopt;
    record.untitled = values["untitled"] == "1";
    record.writer.bootId = values["boot"];
    if (!parseNumber(values["written"], record.writtenAt) || !parseNumber(values["pid"], record.writer.pid) ||
        !parseNumber(values["start"], record.writer.startTime))
        return std::nullopt;
    // The fields from here on may be absent, but one that is present and malformed refuses the
    // whole record.
    if (const auto objects = values.find("objects"); objects != values.end())
        if (!parseNumber(objects->second, record.objects) || record.objects < 0)
            return std::nullopt;
    if (const auto stamp = values.find("stamp"); stamp != values.end()) {
        record.pageStamp = parseStamp(stamp->second);
        if (!record.pageStamp)
            return std::nullopt;
    }
    if (const auto digest = values.find("digest"); digest != values.end()) {
        if (!isDigest(digest->second))
            return std::nullopt;
        record.pageDigest = digest->second;
    }
    return record;
}

} // namespace webloom
