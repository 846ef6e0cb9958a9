#pragma once

#include <QString>

namespace webloom {

// Turns a filter in the system's form, "Description(*.x)|*.x|All files(*.*)|*.*",
// into Qt's form, "Description(*.x);;All files(*.*)". A description that does
// not show its pattern in parentheses gets it appended, since Qt reads the
// patterns from there.
QString qtFileFilter(const QString& systemFilter);

} // namespace webloom
