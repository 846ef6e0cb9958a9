#pragma once

#include <QObject>

#include <array>
#include <memory>

namespace webloom {

class CurrentDocumentSignals;
class DocumentManager;
struct ObjectClipboard;
class PageDocument;
class ProfileFile;

// The commands that act only when their condition holds.
enum class Command {
    SaveFile,
    SaveFileAs,
    SaveAll,
    RevertToSaved,
    CloseFile,
    CloseAll,
    RecentFiles,
    Undelete,
    Cut,
    Copy,
    Paste,
    Delete,
    Properties,
    CompileFile,
    CompileAll,
    CheckPage,
    CheckAll,
    PageTitle,
    PageBackground,
    PageDescription,
};
constexpr int CommandCount = static_cast<int>(Command::PageDescription) + 1;

// Whether each command's condition holds, for the current document: the
// one place that decides it, for the commands themselves (which
// short-cuts and tool bar buttons reach at any time) and for the menus that
// show it. It follows the current document through its signals (another
// one becoming current, a selection, a change of content or of its
// history) and tells when a state changes. What no document tells (the
// object clipboard filled) is told through update(), a change of Recent
// Files through updateRecentFiles().
class CommandStates : public QObject {
    Q_OBJECT

public:
    // Recent Files are read from profile.
    explicit CommandStates(ProfileFile& profile, QObject* parent = nullptr);
    ~CommandStates() override;

    // Paste needs an object in this clipboard; without one it never holds.
    void followClipboard(const ObjectClipboard& clipboard) { mClipboard = &clipboard; }

    // Follows the current document of documents.
    void followDocuments(DocumentManager& documents);

    // Whether the command's condition holds now.
    bool holds(Command command) const;
    // The document the commands act on; null without one.
    const PageDocument* currentDocument() const;

public slots:
    // Reads every condition about pages again.
    void update();
    // Reads Recent Files again: the profile, read from disk, is not read at
    // every change of a page.
    void updateRecentFiles();

signals:
    // The command's condition went from one state to the other.
    void stateChanged(Command command, bool holds);

private:
    // Reads the command's condition and tells when it changed.
    void tell(Command command);

    const DocumentManager* mDocuments = nullptr;
    ProfileFile& mProfile;
    const ObjectClipboard* mClipboard = nullptr;
    std::unique_ptr<CurrentDocumentSignals> mCurrent;
    std::array<bool, CommandCount> mHeld{};
};

} // namespace webloom
