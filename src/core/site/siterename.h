#pragma once

#include "core/files/filewrites.h"
#include "core/site/renameplan.h"
#include "core/site/siteindex.h"
#include "core/site/sitewalk.h"

#include <string>
#include <vector>

namespace webloom {

// A site read from its folder: every page's links in the index.
struct LoadedSite {
    SiteListing listing;
    SiteIndex index{""};
    // The walk's problems and the pages that cannot be read, one sentence each.
    std::vector<std::string> problems;
};

// Reads the site in folder: its folder as the system names it (links
// resolved), then every page once.
LoadedSite loadSite(const std::string& folder);

// How a step of renames went: the user's message when it failed.
struct RenameResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Makes plan's changes, all or nothing: the journal is written to the
// site's folder and flushed first, then the files move, then each page is
// written with the atomic writer; a step that fails takes back every change
// made before it and the site is as it was. With keepUndo the journal stays
// as the record that undoLastRename takes back; else it goes. Refused, with
// nothing changed, when a page is not as planned any more, a name moved to
// is taken, or the journal of another rename is still there. The pages'
// bytes go through writes.
[[nodiscard]] RenameResult applyRename(const RenamePlan& plan, bool keepUndo = true);
[[nodiscard]] RenameResult applyRename(const RenamePlan& plan, bool keepUndo, FileWrites& writes);

// What finishing an interrupted rename did.
struct FinishedRename {
    bool found = false; // a journal was there
    RenameResult result;
    RenamePlan plan; // the rename that was finished
};

// Finishes a rename that a crash or kill left in the site's folder root
// (absolute, ending in "/"), from its journal: every move and page write not
// yet made is made, so every link is as the rename wanted. A damaged journal
// or a file changed since is left as it is, with a message.
FinishedRename finishInterruptedRename(const std::string& root);

// Takes the last rename made in the site's folder root back as a whole,
// names and links, through applyRename; refused, with nothing changed, when
// there is none or a page it wrote has changed since.
[[nodiscard]] RenameResult undoLastRename(const std::string& root, RenamePlan* undone = nullptr);

} // namespace webloom
