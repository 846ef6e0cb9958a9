#include "gui/app/session/editorsession.h"

#include "core/files/profilefile.h"
#include "core/model/textrules.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/previewcommands.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/documents/pagerecoverycopy.h"
#include "gui/app/documents/recoverysession.h"
#include "gui/app/session/pagerecovery.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/app/windows/windowstatekeeper.h"
#include "gui/display/filenametext.h"
#include "gui/editing/interaction.h"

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

EditorSession::EditorSession(Parts parts) : mParts(parts)
{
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
    const std::optional<int> count = profileInteger("Number of Files", "0");
    if (!count)
        return false;
    for (const std::string& path : recordedFiles(mParts.profile.GetProfileSection(Section), *count)) {
        std::error_code ignored;
        if (path.empty() || !std::filesystem::exists(path, ignored))
            continue;
        // Of the reopened pages only the front one is seen at once: the
        // others are measured when seen or when the editor has time.
        mParts.files.reopenPageFile(fileNameText(path));
    }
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

// The profile writes at exit report nothing: the program is ending, there is
// nothing left for the user to do about them, and a key that was not written
// only means the next start finds an earlier run's value or the default.
void EditorSession::store()
{
    storeOpenFiles();
    storeWindow();
}

void EditorSession::storeOpenFiles()
{
    int recorded = 0;
    for (const std::string& path : filesToRecord())
        if (mParts.profile.WriteProfileString(Section, "OpenFile" + std::to_string(recorded + 1), path))
            ++recorded;
    static_cast<void>(mParts.profile.WriteProfileString(Section, "Number of Files", std::to_string(recorded)));
}

void EditorSession::storeWindow()
{
    const QWidget& window = mParts.window;
    const Qt::WindowStates state = window.windowState();
    const char* stateText = state & Qt::WindowMinimized   ? "Minimized"
                            : state & Qt::WindowMaximized ? "Maximized"
                                                          : "Normal";
    static_cast<void>(mParts.profile.WriteProfileString(Section, "Form State", stateText));
    mParts.output.write();
    // The stored size is always that of the normal state.
    const bool notNormal = state & (Qt::WindowMinimized | Qt::WindowMaximized);
    const QSize kept = mParts.stateKeeper.keptNormalSize();
    const QSize normal = notNormal && kept.isValid()                      ? kept
                         : notNormal && window.normalGeometry().isValid() ? window.normalGeometry().size()
                                                                          : window.size();
    static_cast<void>(mParts.profile.WriteProfileString(Section, "Form Height", std::to_string(normal.height())));
    static_cast<void>(mParts.profile.WriteProfileString(Section, "Form Width", std::to_string(normal.width())));
    mParts.preview.store();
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
