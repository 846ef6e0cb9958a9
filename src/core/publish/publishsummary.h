#pragma once

#include "core/publish/publishplan.h"
#include "core/publish/publishrun.h"

#include <cstdint>
#include <string>

namespace webloom {

// A size as the summaries give it: "532 bytes", "12.3 kB", "1.2 MB", "3.4 GB".
std::string byteSizeText(std::int64_t bytes);

// What a publish did, as the status bar and webloom-publish say it:
// "Published 10 files (1.2 MB) to sftp://host/www", with ", deleted 2"
// when it deleted files, or "Nothing to publish to ..." when all was there.
std::string publishedSummary(const PublishOutcome& outcome, const std::string& address);

// The dry run's listing: "upload PATH (SIZE)" and "delete PATH" a line,
// then "N files to upload (SIZE), M to delete, K unchanged".
std::string planListing(const PublishPlan& plan);

} // namespace webloom
