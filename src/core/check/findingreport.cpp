#include "core/check/findingreport.h"

#include <utility>

namespace webloom {

namespace {

// Length of the UTF-8 sequence that starts at text[i], or 0 when the bytes
// there are not one.
std::size_t utf8Length(const std::string& text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

void appendJsonString(std::string& out, const std::string& text)
{
    constexpr std::string_view Hex = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::size_t length = utf8Length(text, i)) {
            out.append(text, i, length);
            i += length - 1;
        } else {
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        }
    }
    out += '"';
}

} // namespace

std::string textReport(const std::string& file, const std::vector<Finding>& findings)
{
    std::string out;
    for (const Finding& finding : findings) {
        out += file;
        out += ':';
        out += std::to_string(finding.line);
        out += ": ";
        out += levelName(finding.level);
        out += ": ";
        out += finding.message;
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
        out += ", \"line\": ";
        out += std::to_string(finding.line);
        out += ", \"level\": \"";
        out += levelName(finding.level);
        out += "\", \"id\": ";
        appendJsonString(out, finding.id);
        out += ", \"message\": ";
        appendJsonString(out, finding.message);
        out += ", \"object\": ";
        appendJsonString(out, finding.object);
        out += '}';
    }
    return out;
}

std::string JsonReportWriter::add(std::string_view fileFindings)
{
    if (fileFindings.empty())
        return {};
    std::string out = std::exchange(mAnyFinding, true) ? ",\n" : "[\n";
    out += fileFindings;
    return out;
}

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
