#include "gui/app/session/editorsession.h"

#include "core/files/profilefile.h"
#include "core/model/textrules.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/previewcommands.h"
#include "gui/app/commands/sitecommands.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/documents/pagerecoverycopy.h"
#include "gui/app/documents/recoverysession.h"
#include "gui/app/session/pagerecovery.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/app/windows/windowstatekeeper.h"
#include "gui/display/filenametext.h"
#include "gui/editing/interaction.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

namespace webloom {

namespace {

constexpr const char* Section = "Webloom";

// Window sizes are 16-bit values; anything outside gives no usable window.
int windowExtent(int value)
{
    return std::clamp(value, 1, 32767);
}

// The values of the keys "OpenFile1" to "OpenFile" + count, in the order of
// their numbers. Only the keys that are there are looked at, so a huge count
// costs no more than the profile's own lines.
std::vector<std::string> recordedFiles(const std::vector<std::pair<std::string, std::string>>& entries,
                                       int count)
{
    constexpr std::string_view Prefix = "openfile";
    std::vector<std::pair<int, std::string>> numbered;
    for (const auto& [key, value] : entries) {
        const std::string name = lowerAscii(key);
        if (!name.starts_with(Prefix))
            continue;
        const std::string_view digits = std::string_view(name).substr(Prefix.size());
        // Written as the key would be: decimal digits without a leading zero.
        if (digits.empty() || digits.size() > 10 || digits.front() == '0' ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        const long long number = std::stoll(std::string(digits));
        if (number <= count)
            numbered.emplace_back(static_cast<int>(number), value);
    }
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> paths;
    for (auto& entry : numbered)
        paths.push_back(std::move(entry.second));
    return paths;
}

} // namespace

EditorSession::EditorSession(Parts parts, QObject* parent) : QObject(parent), mParts(parts)
{
    mWriteSoon.setSingleShot(true);
    mWriteSoon.setInterval(WriteDelayMs);
    connect(&mWriteSoon, &QTimer::timeout, this, &EditorSession::write);
    followChanges();
}

void EditorSession::followChanges()
{
    DocumentManager& documents = mParts.pages.documents();
    connect(&documents, &DocumentManager::documentAdded, this, [this](PageDocument* document) {
        connect(document, &PageDocument::fileNameChanged, this, &EditorSession::changed);
        changed();
    });
    connect(&documents, &DocumentManager::documentAboutToClose, this, &EditorSession::changed);
    connect(&documents, &DocumentManager::currentDocumentChanged, this, &EditorSession::changed);
    mParts.window.installEventFilter(this);
}

bool EditorSession::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &mParts.window && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        changed();
    return QObject::eventFilter(watched, event);
}

// Changes come in bursts (a resize by the mouse, Close All): each one puts
// the write off, so a burst writes once.
void EditorSession::changed()
{
    if (mWritesAsItChanges)
        mWriteSoon.start();
}

std::optional<int> EditorSession::profileInteger(const char* key, const char* defaultValue)
{
    const std::string text = mParts.profile.GetProfileString(Section, key, defaultValue);
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value)
        mParts.interaction.reportError(&mParts.window, QString::fromStdString(invalidIntegerMessage(text)));
    return value;
}

Qt::WindowState EditorSession::restoreSize()
{
    QWidget& window = mParts.window;
    const std::optional<int> height = profileInteger("Form Height", "480");
    if (!height)
        return Qt::WindowNoState;
    window.resize(window.width(), windowExtent(*height));
    const std::optional<int> width = profileInteger("Form Width", "608");
    if (!width)
        return Qt::WindowNoState;
    window.resize(windowExtent(*width), window.height());
    const std::string state = mParts.profile.GetProfileString(Section, "Form State", "Normal");
    if (state == "Minimized")
        return Qt::WindowMinimized;
    if (state == "Maximized")
        return Qt::WindowMaximized;
    return Qt::WindowNoState;
}

bool EditorSession::reopenRecordedFiles()
{
    // Until the recorded pages are back the profile holds the session, and
    // writing it would only cost the start time.
    const std::optional<int> count = profileInteger("Number of Files", "0");
    if (!count) {
        mWritesAsItChanges = true;
        return false;
    }
    for (const std::string& path : recordedFiles(mParts.profile.GetProfileSection(Section), *count)) {
        std::error_code ignored;
        if (path.empty() || !std::filesystem::exists(path, ignored))
            continue;
        // Of the reopened pages only the front one is seen at once: the
        // others are measured when seen or when the editor has time.
        mParts.files.reopenPageFile(fileNameText(path));
    }
    mWritesAsItChanges = true;
    return true;
}

std::vector<std::string> EditorSession::filesToRecord() const
{
    const QList<PageWindow*> pages = mParts.pages.all();
    std::vector<std::string> files;
    for (auto it = pages.crbegin(); it != pages.crend(); ++it) {
        const PageDocument& document = (*it)->document();
        if (!document.page().untitled())
            files.push_back(document.pagePath());
    }
    return files;
}

void EditorSession::store()
{
    mWritesAsItChanges = false;
    mWriteSoon.stop();
    write();
}

// The profile writes report nothing: one that fails leaves the session of
// the write before, and at the end there is nothing left for the user to do
// about it; a key that was not written only means the next start finds an
// earlier value or the default.
void EditorSession::write()
{
    Entries entries;
    addOpenFiles(entries);
    addWindow(entries);
    static_cast<void>(mParts.profile.WriteProfileStrings(Section, entries));
}

void EditorSession::addOpenFiles(Entries& entries) const
{
    int recorded = 0;
    for (const std::string& path : filesToRecord())
        // A path with a line break cannot be a profile value.
        if (path.find_first_of("\r\n") == std::string::npos)
            entries.emplace_back("OpenFile" + std::to_string(++recorded), path);
    entries.emplace_back("Number of Files", std::to_string(recorded));
}

void EditorSession::addWindow(Entries& entries) const
{
    const QWidget& window = mParts.window;
    // A state the window lost for a moment (its surface re-created for the
    // preview) is still the one to keep.
    const Qt::WindowStates state = window.windowState() | mParts.stateKeeper.keptState();
    const char* stateText = state & Qt::WindowMinimized   ? "Minimized"
                            : state & Qt::WindowMaximized ? "Maximized"
                                                          : "Normal";
    entries.emplace_back("Form State", stateText);
    for (auto& entry : mParts.output.profileEntries())
        entries.push_back(std::move(entry));
    // The stored size is always that of the normal state.
    const bool notNormal = state & (Qt::WindowMinimized | Qt::WindowMaximized);
    const QSize kept = mParts.stateKeeper.keptNormalSize();
    const QSize normal = notNormal && kept.isValid()                      ? kept
                         : notNormal && window.normalGeometry().isValid() ? window.normalGeometry().size()
                                                                          : window.size();
    entries.emplace_back("Form Height", std::to_string(normal.height()));
    entries.emplace_back("Form Width", std::to_string(normal.width()));
    for (auto& entry : mParts.preview.profileEntries())
        entries.push_back(std::move(entry));
    for (auto& entry : mParts.site.profileEntries())
        entries.push_back(std::move(entry));
}

void EditorSession::keepRecoveryCopies()
{
    if (RecoverySession* session = mParts.recovery.session())
        session->failureReported = true;
    for (PageWindow* page : mParts.pages.all()) {
        PageDocument& document = page->document();
        if (document.modified())
            if (PageRecoveryCopy* copy = document.recoveryCopy())
                copy->writeNow();
    }
}

void EditorSession::removeRecoveryCopies()
{
    for (PageWindow* page : mParts.pages.all())
        if (PageRecoveryCopy* copy = page->document().recoveryCopy())
            copy->remove();
}

} // namespace webloom
