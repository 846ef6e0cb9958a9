/*
 * Carries out a publish plan step by step: folders, uploads, deletions, then the target's finish
 * and the saving of the manifest. The first step that fails or is cancelled ends the run, with the
 * reason kept in the shared outcome. After each file the manifest in memory and the journal on
 * disk are brought up to date together, so what was done stays known even when the run stops
 * before the manifest is saved.
 */
#include "core/publish/publishrun.h"

#include <set>

namespace webloom {

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

class Run {
public:
    Run(const PublishPlan& plan, PublishTarget& target, ManifestStore& store, PublishManifest& manifest,
        const PublishProgressListener& listener)
        : mPlan(plan), mTarget(target), mStore(store), mManifest(manifest), mListener(listener)
    {
        mProgress.filesTotal = plan.uploads.size() + plan.deletions.size();
        mProgress.bytesTotal = plan.uploadBytes;
    }

    PublishOutcome run()
    {
        // Each step returns false only after it has set the outcome's status. Leaving here skips
        // save, so the journal is kept and the next read of the store applies it.
        if (!makeFolders() || !sendFiles() || !deleteFiles())
            return mOutcome;
        if (const TargetResult finished = mTarget.finish(); !finished)
            return fail(finished.error());
        if (const WriteResult saved = mStore.save(mManifest); !saved)
            return fail("The record of what was published cannot be written: " + saved.error());
        return mOutcome;
    }

private:
    PublishOutcome fail(std::string error)
    {
        mOutcome.status = PublishStatus::Failed;
        mOutcome.error = std::move(error);
        return mOutcome;
    }

    bool tell()
    {
        // An empty listener counts as consent to go on.
        if (!mListener || mListener(mProgress))
            return true;
        mOutcome.status = PublishStatus::Cancelled;
        return false;
    }

    bool makeFolders()
    {
        // The set names each folder once, however many files it holds. Files at the top of the
        // site have no folder and add nothing.
        std::set<std::string> folders;
        for (const SiteFile& file : mPlan.uploads)
            if (const std::string folder = folderOf(file.path); !folder.empty())
                folders.insert(folder);
        for (const std::string& folder : folders) {
            if (const TargetResult made = mTarget.makeFolder(folder); !made) {
                fail(made.error());
                return false;
            }
        }
        return true;
    }

    bool sendFiles()
    {
        for (const SiteFile& file : mPlan.uploads) {
            mProgress.currentFile = file.path;
            if (!tell())
                return false;
            // upload counts bytes from the start of its own file, so the total before it is added:
            // with 500 bytes done, a report of 200 shows as 700.
            const std::int64_t before = mProgress.bytesDone;
            const std::string temporary = temporaryUploadPath(file.path);
            bool cancelled = false;
            const TargetResult sent = mTarget.upload(file.source, temporary, [&](std::int64_t bytes) {
                mProgress.bytesDone = before + bytes;
                cancelled = !tell();
                return !cancelled;
            });
            // A stopped upload also comes back as a failure, so this test has to come first, or a
            // cancel would be reported as Failed.
            if (cancelled)
                return false;
            if (!sent) {
                fail(sent.error());
                return false;
            }
            if (const TargetResult renamed = mTarget.rename(temporary, file.path); !renamed) {
                fail(renamed.error());
                return false;
            }
            // Recorded only once the rename has succeeded. Recorded earlier, a file still under
            // its temporary name would count as published and the next plan would leave it out.
            const ManifestEntry entry{file.size, file.hash, file.modifiedNs};
            mManifest.files.insert_or_assign(file.path, entry);
            if (!mStore.recordUpload(file.path, entry)) {
                fail("The record of what was published cannot be written in " + mStore.manifestPath());
                return false;
            }
            // Set from the planned size, the one bytesTotal was summed from, so the progress
            // reaches the total even if the upload reported another count or, for an empty file,
            // none.
            mProgress.bytesDone = before + file.size;
            ++mProgress.filesDone;
            ++mOutcome.filesSent;
            mOutcome.bytesSent += file.size;
        }
        return true;
    }

    bool deleteFiles()
    {
        for (const std::string& path : mPlan.deletions) {
            mProgress.currentFile = path;
            if (!tell())
                return false;
            if (const TargetResult removed = mTarget.remove(path); !removed) {
                fail(removed.error());
                return false;
            }
            mManifest.files.erase(path);
            if (!mStore.recordDeletion(path)) {
                fail("The record of what was published cannot be written in " + mStore.manifestPath());
                return false;
            }
            ++mProgress.filesDone;
            ++mOutcome.filesDeleted;
        }
        // One last report with no current file. A false answer still counts as a cancel here, and
        // finish and save are then not reached.
        mProgress.currentFile.clear();
        return tell();
    }

    // The references must outlive the Run, which holds because runPublish makes and uses it within
    // a single statement.
    const PublishPlan& mPlan;
    PublishTarget& mTarget;
    ManifestStore& mStore;
    PublishManifest& mManifest;
    const PublishProgressListener& mListener;
    PublishProgress mProgress;
    PublishOutcome mOutcome;
};

} // namespace

PublishOutcome runPublish(const PublishPlan& plan, PublishTarget& target, ManifestStore& store,
                          PublishManifest& manifest, const PublishProgressListener& listener)
{
    return Run(plan, target, store, manifest, listener).run();
}

} // namespace webloom
