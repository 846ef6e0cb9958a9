#pragma once

#include "core/files/writeresult.h"

#include <string>
#include <vector>

namespace webloom {

// Flushes to disk, once for each file system, everything written on the
// file systems that hold the folders of paths: what a batch of derived
// outputs (written unflushed) needs to outlive a loss of power. On failure
// the result holds the folder and the system's reason.
WriteResult syncFileSystems(const std::vector<std::string>& paths);

} // namespace webloom
