#pragma once

#include <QString>

namespace webloom {

// Turns a filter in the system's form, "Description(*.x)|*.x|All files(*.*)|*.*",
// into Qt's form, "Description(*.x);;All files(*)". Qt reads the patterns
// from the parentheses at the end of a description, so they are put there:
// replacing those shown, or appended when there are none. "*.*" becomes "*",
// the pattern of every file name here.
QString qtFileFilter(const QString& systemFilter);

} // namespace webloom
