#pragma once

#include "core/model/pagerecord.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace webloom {

// What a check may see of the site around a page: which files exist and
// which labels the other pages hold. Answers are kept, so a batch of pages
// asks the file system once per file. Safe to share between threads.
class SiteFiles {
public:
    // Pages held in memory (open in the editor) whose labels count instead of
    // what their page file on disk holds. pagePath names the page file.
    void addPage(const std::string& pagePath, const PageRecord& page);

    // Whether path names a regular file that can be read.
    bool isReadableFile(const std::string& path);
    // Whether path names anything: a file or a folder.
    bool exists(const std::string& path);

    // The label names of the page whose HTML file is htmlPath (a page added
    // with addPage, else the page file beside it with the extension ".wbl");
    // nullptr when no page file makes that HTML file.
    const std::vector<std::string>* labelsOfPage(const std::string& htmlPath);

    // path made absolute from the current folder and without "." or ".."
    // steps, so that two spellings of one file compare equal.
    std::string normalised(const std::string& path);

private:
    std::mutex mMutex;
    std::string mCurrentFolder;
    std::map<std::string, bool> mReadable;
    std::map<std::string, bool> mExisting;
    std::map<std::string, std::vector<std::string>> mAddedLabels; // by normalised HTML path
    std::map<std::string, std::optional<std::vector<std::string>>> mReadLabels;

    std::string normalisedLocked(const std::string& path);
};

// The names of the page's Label objects, in page order.
std::vector<std::string> labelNames(const PageRecord& page);

} // namespace webloom
