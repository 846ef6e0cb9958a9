#pragma once

#include <QString>

namespace webloom {

// The status line of a command on every open page: "Saved 2 of 3 pages",
// "Compiled 1 of 1 page".
QString pagesDone(const char* done, int count, int of);

} // namespace webloom
