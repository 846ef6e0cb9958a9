#pragma once

#include "core/site/renameplan.h"

#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// The journal of a rename, kept in the site's folder while it runs: what
// moves and every page's bytes before and after, then a SHA-256 of all of
// it, so that a journal cut short or damaged is never taken for one.
inline constexpr const char* RenameJournalName = ".webloom-rename-journal";
// The journal of the last rename made, kept so that it can be taken back.
inline constexpr const char* RenameUndoName = ".webloom-rename-undo";

std::string journalText(const RenamePlan& plan);

// The plan a journal holds; nothing when bytes are no whole journal.
std::optional<RenamePlan> planOfJournal(std::string_view bytes);

} // namespace webloom
