#pragma once

#include "core/files/filestamp.h"

#include <QObject>

#include <functional>

class QWidget;

namespace webloom {

class Interaction;
class PageDocument;

// Asks, over a page's window, whether to read the page file again once the
// file watch tells that another program changed it: when the window is the
// one in use (mayAsk) and no drag, menu or modal dialog is under way. "Yes"
// reads the file again, "No" keeps the window's version (and the next save
// asks before overwriting); a file that cannot be read again is shown and
// the window keeps its version, as with "No". A file that holds the very
// page the window shows (renamed away and back) is read again unasked.
// Made by the window, which it goes with.
class ReloadQuestion : public QObject {
    Q_OBJECT

public:
    ReloadQuestion(PageDocument& document, QWidget& window, Interaction& interaction, std::function<bool()> mayAsk);

private:
    void changeWaiting();
    bool readyToAsk() const;
    // Reads the page again; a file that cannot be read is shown and the
    // window keeps its version.
    void reloadFor(const FileStamp& change);

    PageDocument& mDocument;
    QWidget& mWindow;
    Interaction& mInteraction;
    std::function<bool()> mMayAsk;
    bool mAsking = false;
};

} // namespace webloom
