#pragma once

#include "core/publish/publishtarget.h"

#include <map>
#include <string>

namespace webloom {

// A folder on this computer, or one mounted on it, as a publish target.
// Every folder under it is opened step by step without following links, so
// a link planted in the target cannot lead a write elsewhere, and a folder
// that others can write is refused. Files are flushed to disk before they
// are renamed into place, and the folders at the end.
class FolderTarget : public PublishTarget {
public:
    explicit FolderTarget(std::string folder);
    ~FolderTarget() override;
    FolderTarget(const FolderTarget&) = delete;
    FolderTarget& operator=(const FolderTarget&) = delete;

    TargetResult open() override;
    TargetResult makeFolder(const std::string& path) override;
    TargetResult upload(const std::string& source, const std::string& path, const UploadProgress& progress) override;
    TargetResult rename(const std::string& from, const std::string& to) override;
    TargetResult remove(const std::string& path) override;
    TargetResult list(std::vector<ListedFile>& files) override;
    TargetResult finish() override;

private:
    // The descriptor of the folder path (relative, "" for the target's own),
    // made first when make is set; -1 with error set when it cannot be had.
    int folderDescriptor(const std::string& path, bool make, std::string& error);
    TargetResult listFolder(int fd, const std::string& prefix, std::vector<ListedFile>& files, int depth);

    std::string mFolder;
    int mRoot = -1;
    std::map<std::string, int> mFolders; // opened folders by relative path
    std::map<std::string, bool> mWritten; // folders whose names changed, to flush
};

} // namespace webloom
