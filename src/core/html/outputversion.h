#pragma once

namespace webloom {

// Which addresses the HTML file uses for pictures: the server locations the
// user typed, or file URLs of the local paths for browsing from disk.
enum class OutputVersion { Server, Local };

} // namespace webloom
