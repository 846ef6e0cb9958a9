#pragma once

#include <QString>

#include <utility>

namespace webloom {

// How reading or writing one of a page's files went: done, perhaps with a
// warning for the user (a page read with a bad count line), or failed, with
// the message that says why. The document asks and shows nothing; whoever
// asked it to read or write shows the message.
class [[nodiscard]] FileResult {
public:
    static FileResult done(QString warning = {}) { return FileResult(true, {}, std::move(warning)); }
    static FileResult failed(QString error) { return FileResult(false, std::move(error), {}); }

    explicit operator bool() const { return mDone; }
    const QString& error() const { return mError; }
    // Empty when there is nothing to report.
    const QString& warning() const { return mWarning; }

private:
    FileResult(bool done, QString error, QString warning)
        : mDone(done), mError(std::move(error)), mWarning(std::move(warning))
    {
    }

    bool mDone;
    QString mError;
    QString mWarning;
};

} // namespace webloom
