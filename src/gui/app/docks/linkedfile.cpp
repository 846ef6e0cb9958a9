#include "gui/app/docks/linkedfile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr qsizetype SniffedBytes = 4096;

bool namedAsPage(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

// Text, in any of the encodings pages come in: no control characters but
// the white space ones (and the escape of ISO 2022).
bool looksLikeText(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' && byte != 0x1b)
            return false;
    }
    return true;
}

LinkedFile refused(const QString& why)
{
    return LinkedFile{QString(), why};
}

} // namespace

LinkedFile checkLinkedFile(const QString& path)
{
    if (!namedAsPage(path))
        return refused(QStringLiteral("it is not an HTML file"));
    const QFileInfo link(path);
    if (!link.exists())
        return refused(QStringLiteral("there is no such file"));
    const QString target = link.canonicalFilePath();
    if (target.isEmpty())
        return refused(QStringLiteral("there is no such file"));
    if (!namedAsPage(target))
        return refused(QStringLiteral("it leads to a file that is not an HTML file"));
    // Opened without waiting, so that a pipe planted at the name cannot
    // hold the editor; the checks are made on what was opened.
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return refused(QStringLiteral("it cannot be read"));
    struct stat info{};
    QByteArray start(SniffedBytes, '\0');
    ssize_t got = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        got = ::read(fd, start.data(), SniffedBytes);
    ::close(fd);
    if (!S_ISREG(info.st_mode))
        return refused(QStringLiteral("it is not a regular file"));
    if (got < 0)
        return refused(QStringLiteral("it cannot be read"));
    start.truncate(got);
    if (!looksLikeText(start))
        return refused(QStringLiteral("it does not hold text"));
    return LinkedFile{target, QString()};
}

} // namespace webloom
