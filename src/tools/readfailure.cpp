/*
 * Turns the outcome of reading a page file into one message for the user, or nothing on success.
 */
#include "readfailure.h"

namespace webloom {

std::optional<std::string> readFailureMessage(const std::string& path, const PageFileReadResult& read)
{
    // Tested before the status, so a system error is reported whatever the status says.
    if (!read.readError.empty())
        return "cannot read " + path + ": " + read.readError;
    // Carries its own leading space, so an empty detail adds nothing.
    const std::string why = read.detail.empty() ? std::string() : " " + read.detail;
    switch (read.status) {
    case PageFileStatus::Ok:
        return std::nullopt;
    case PageFileStatus::BadCountLine:
        return path + ": " + read.message + "." + why;
    case PageFileStatus::Invalid:
    case PageFileStatus::TooManyObjects:
    case PageFileStatus::TooLarge:
        break;
    }
    return read.message + why;
}

} // namespace webloom
