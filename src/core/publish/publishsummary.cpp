/*
 * Puts the plan and the outcome of a publish into words for the user. byteSizeText is shared by
 * the summary of a finished publish and the listing of a planned one, so both give sizes alike. It
 * counts in steps of 1000, not 1024.
 */
#include "core/publish/publishsummary.h"

#include "core/check/findingreport.h"

#include <cstdio>

namespace webloom {

namespace {

std::string filesText(std::size_t count) { return std::to_string(count) + (count == 1 ? " file" : " files"); }

} // namespace

std::string byteSizeText(std::int64_t bytes)
{
    if (bytes < 1000)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    constexpr const char* Units[] = {"kB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1000.0;
    std::size_t unit = 0;
    // The bound is 999.95 because "%.1f" rounds from there up to 1000.0: 999949 bytes give "999.9
    // kB" and 999950 give "1.0 MB". The last unit is kept however large the value grows.
    while (value >= 999.95 && unit + 1 < std::size(Units)) {
        value /= 1000.0;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, Units[unit]);
    return text;
}

std::string publishedSummary(const PublishOutcome& outcome, const std::string& address)
{
    // A publish that only deleted files is not "up to date"; it reads "Published 0 files (0
    // bytes)" with the deletions after it.
    if (outcome.filesSent == 0 && outcome.filesDeleted == 0)
        return "Nothing to publish to " + address + ": it is up to date";
    std::string text = "Published " + filesText(outcome.filesSent) + " (" + byteSizeText(outcome.bytesSent) + ") to " + address;
    if (outcome.filesDeleted > 0)
        text += ", deleted " + std::to_string(outcome.filesDeleted);
    return text;
}

std::string planListing(const PublishPlan& plan)
{
    std::string text;
    for (const SiteFile& file : plan.uploads)
        text += "upload " + withControlsEscaped(file.path) + " (" + byteSizeText(file.size) + ")\n";
    for (const std::string& path : plan.deletions)
        text += "delete " + withControlsEscaped(path) + "\n";
    text += filesText(plan.uploads.size()) + " to upload (" + byteSizeText(plan.uploadBytes) + "), " +
            std::to_string(plan.deletions.size()) + " to delete, " + std::to_string(plan.unchanged) + " unchanged\n";
    return text;
}

} // namespace webloom
