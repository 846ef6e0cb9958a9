#pragma once

#include <QString>
#include <QStringList>

namespace webloom {

// The command, program first, that opens the local HTML file at path in the
// user's program for HTML, so that the program is never chosen by what the
// file holds: the first command of browserVariable (the $BROWSER list, its
// %s replaced by the file's address, or the address after it), else gio
// starting htmlEntry (the desktop entry the desktop has for text/html).
// Empty when neither is at hand. It is run as it is, never by a shell.
QStringList htmlLaunchCommand(const QString& browserVariable, const QString& htmlEntry, const QString& gio,
                              const QString& path);

// The desktop entry file of the desktop's program for text/html; empty when
// there is none.
QString htmlDesktopEntry();

} // namespace webloom
