#pragma once

#include "core/publish/publishmanifest.h"
#include "core/publish/publishplan.h"
#include "core/publish/publishtarget.h"

#include <cstdint>
#include <functional>
#include <string>

namespace webloom {

// How far a publish has come.
struct PublishProgress {
    std::size_t filesDone = 0;
    std::size_t filesTotal = 0; // uploads and deletions
    std::int64_t bytesDone = 0;
    std::int64_t bytesTotal = 0;
    std::string currentFile; // the path being sent or deleted
};

// Told of progress, often (after each piece of a file); false cancels: the
// file being sent is left under its temporary name and the target keeps
// each file old or new.
using PublishProgressListener = std::function<bool(const PublishProgress&)>;

enum class PublishStatus { Done, Cancelled, Failed };

struct PublishOutcome {
    PublishStatus status = PublishStatus::Done;
    std::string error; // for Failed: what failed, naming the file
    std::size_t filesSent = 0;
    std::int64_t bytesSent = 0;
    std::size_t filesDeleted = 0;
};

// Carries out plan on target, which must be open: makes the folders, sends
// each file under its temporary name and renames it into place (pages
// last), then deletes. Each file done is added to the store's journal at
// once, and manifest (what the target held before) follows; at the end
// the manifest is saved whole. An interrupted publish leaves every file on
// the target whole, old or new, and the next plan holds only what is left.
PublishOutcome runPublish(const PublishPlan& plan, PublishTarget& target, ManifestStore& store,
                          PublishManifest& manifest, const PublishProgressListener& listener);

} // namespace webloom
