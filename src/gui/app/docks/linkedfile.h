#pragma once

#include <QString>

namespace webloom {

// Whether a local file that a link in the preview names may be handed to the
// browser: a regular file named .htm or .html that holds text, reached by its
// own name or through a symbolic link to such a file. The desktop picks the
// program for a file by what it holds, so anything else (a link named
// other.htm to /etc/passwd, a program, a device) could start any program.
struct LinkedFile {
    QString path;    // the file itself, links resolved; empty when refused
    QString refusal; // why it is refused, to end "The link ... was not opened: "
};

LinkedFile checkLinkedFile(const QString& path);

} // namespace webloom
