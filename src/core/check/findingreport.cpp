/*
 * Turns the findings of a page file into report text in two forms: a line for each, with control
 * bytes escaped so that a finding cannot break its line, or JSON objects for programs. Both walk
 * the text by UTF-8 sequence, since names and messages may hold stray bytes. The JSON goes through
 * jsonFindings, which makes one file's objects and shares no state, and JsonReportWriter, which
 * puts brackets and commas around those parts and must get them in report order before finish.
 */
#include "core/check/findingreport.h"

#include "core/model/lineencoding.h"
#include "core/model/textrules.h"

#include <utility>

namespace webloom {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD"; // U+FFFD

// A JSON string of valid UTF-8: text as it is where it is strict UTF-8,
// each byte that is not part of such a sequence as U+FFFD.
void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A length of 0 means that no valid sequence starts at this byte. C3 A9 is thus copied
        // whole, while a lone E9 becomes one U+FFFD and the walk goes on one byte later.
        const std::size_t length = utf8SequenceLength(text, i);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            appendHexByte(out, c, HexCase::Lower);
        } else if (length > 0) {
            out.append(text, i, length);
            i += length;
            continue;
        } else {
            out += ReplacementCharacter;
        }
        ++i;
    }
    out += '"';
}

// The bytes of text in a form that gives them back exactly: printable ASCII
// as it is, "%" and every other byte as "%" and two hex digits.
std::string percentEncoded(std::string_view text)
{
    std::string out;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        // The percent sign is encoded too, or decoding would be ambiguous: "50%" becomes "50%25".
        if (c >= 0x20 && c < 0x7F && c != '%') {
            out += byte;
        } else {
            out += '%';
            appendHexByte(out, c);
        }
    }
    return out;
}

// `, "NAME": TEXT`, and for text that is not valid UTF-8 also
// `, "NAME_bytes": ` its bytes percent-encoded.
void appendJsonField(std::string& out, std::string_view name, std::string_view text)
{
    out += ", \"";
    out += name;
    out += "\": ";
    appendJsonString(out, text);
    if (isValidUtf8(text))
        return;
    out += ", \"";
    out += name;
    out += "_bytes\": ";
    appendJsonString(out, percentEncoded(text));
}

void appendEscapedByte(std::string& out, unsigned char c)
{
    out += "\\x";
    appendHexByte(out, c, HexCase::Lower);
}

} // namespace

std::string withControlsEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8SequenceLength(text, i);
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8, so C2 A0 is the first one kept. The length
        // is tested before the next byte is read, as it proves that there is one.
        const bool c1InUtf8 = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (c < 0x20 || c == 0x7F || (length == 0 && c >= 0x80 && c < 0xA0)) {
            appendEscapedByte(out, c);
            ++i;
        } else if (c1InUtf8) {
            appendEscapedByte(out, c);
            appendEscapedByte(out, static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            // A length of 0 here is a stray byte from 0xA0 up, such as a Latin-1 letter, kept
            // alone.
            const std::size_t take = length > 0 ? length : 1;
            out.append(text, i, take);
            i += take;
        }
    }
    return out;
}

std::string textReport(const std::string& file, const std::vector<Finding>& findings)
{
    std::string out;
    for (const Finding& finding : findings) {
        out += withControlsEscaped(file);
        out += ':';
        out += std::to_string(finding.line);
        out += ": ";
        out += levelName(finding.level);
        out += ": ";
        out += withControlsEscaped(finding.message);
        out += " [";
        out += finding.id;
        out += "]\n";
    }
    return out;
}

std::string jsonFindings(const std::string& file, const std::vector<Finding>& findings)
{
    std::string out;
    for (const Finding& finding : findings) {
        if (!out.empty())
            out += ",\n";
        out += "  {\"file\": ";
        appendJsonString(out, file);
        // Written out here because appendJsonField starts with a comma, which the first field of
        // an object must not have.
        if (!isValidUtf8(file)) {
            out += ", \"file_bytes\": ";
            appendJsonString(out, percentEncoded(file));
        }
        out += ", \"line\": ";
        out += std::to_string(finding.line);
        out += ", \"level\": \"";
        out += levelName(finding.level);
        out += '"';
        appendJsonField(out, "id", finding.id);
        appendJsonField(out, "message", finding.message);
        appendJsonField(out, "object", finding.object);
        if (!finding.word.empty()) {
            appendJsonField(out, "word", finding.word);
            out += ", \"suggestions\": [";
            for (std::size_t i = 0; i < finding.suggestions.size(); ++i) {
                if (i > 0)
                    out += ", ";
                appendJsonString(out, finding.suggestions[i]);
            }
            out += ']';
        }
        out += '}';
    }
    return out;
}

std::string JsonReportWriter::add(std::string_view fileFindings)
{
    if (fileFindings.empty())
        return {};
    // exchange gives the old value, so the first part with findings opens the array and later ones
    // get a comma. An empty part has returned above and leaves the flag alone.
    std::string out = std::exchange(mAnyFinding, true) ? ",\n" : "[\n";
    out += fileFindings;
    return out;
}

// With no part added the opening bracket was not written either, so the whole array is given here.
std::string JsonReportWriter::finish() const { return mAnyFinding ? "\n]\n" : "[]\n"; }

std::string jsonReport(const std::vector<FileFindings>& files)
{
    JsonReportWriter writer;
    std::string out;
    for (const FileFindings& file : files)
        out += writer.add(jsonFindings(file.file, file.findings));
    return out + writer.finish();
}

} // namespace webloom
