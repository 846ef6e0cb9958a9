#pragma once

#include "core/site/siteindex.h"

#include <optional>
#include <string>
#include <vector>

namespace webloom {

// A file or folder renamed or moved.
struct FileMove {
    std::string from; // absolute, normalised
    std::string to;
};

// One address rewritten.
struct LinkChange {
    int line = 0; // the page file's line (from 1)
    std::string from;
    std::string to;
};

// A page file whose addresses are rewritten: its bytes before and after.
struct PageRewrite {
    std::string before; // where the page file is before the moves
    std::string path;   // where it is after them
    std::string oldBytes;
    std::string newBytes;
    std::vector<LinkChange> changes;
};

// Everything a rename changes in a site, worked out before anything changes.
struct RenamePlan {
    std::string root;             // the site's folder, ending in "/"
    std::vector<FileMove> moves;  // in the order they are made
    std::vector<PageRewrite> rewrites;

    int linkCount() const;
};

// "12 links in 7 pages", "1 link in 1 page", "no links".
std::string changeSummary(const RenamePlan& plan);

// A plan, or the user's message why the rename cannot be made.
struct PlannedRename {
    std::optional<RenamePlan> plan;
    std::string error;
    explicit operator bool() const { return plan.has_value(); }
};

// Plans renaming or moving the page file, picture or other file, or folder,
// at from to to (both absolute, inside index's site; the folder to goes into
// must exist): every address of every page of index that leads to what
// moves, and every relative address of a page that moves, rewritten so that
// it leads where it led before; a page's compiled HTML file moves with it.
// The pages' bytes are read now; the index only says which pages to read.
// Refused with a message: a name that exists, is no valid file name or
// leaves the site, a page that changes its extension, a folder moved into
// itself, a file to rewrite that is reached through a symbolic link, cannot
// be written or lies in a folder others may write.
[[nodiscard]] PlannedRename planRename(const SiteIndex& index, const std::string& from, const std::string& to);

// The plan that takes plan back: the moves reversed, each page's bytes as
// they were.
RenamePlan reversedPlan(const RenamePlan& plan);

} // namespace webloom
