#pragma once

#include <QString>

namespace webloom {

// What the browser engine needs before the application object exists: its
// shared graphics contexts, and, when the program runs as root, Chromium's
// sandbox switched off (Chromium refuses to run sandboxed as root).
void prepareWebEngine();

// Why the browser engine cannot start here (its helper process or its
// resources are missing), or an empty text when it can. A machine without
// a GPU is fine: the engine draws in software.
QString webEngineProblem();

} // namespace webloom
