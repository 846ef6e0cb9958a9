/*
 * Decides for each command whether it may act now, and reports changes by comparing a fresh answer
 * with the last one kept in mHeld. Signals of the current document lead to update(), which passes
 * the page commands one by one to tell(); Recent Files takes its own way there. holds() computes
 * its answer anew at each call and never reads mHeld, so a caller gets the present state even if
 * no signal has come yet.
 */
#include "gui/app/commands/commandstates.h"

#include "core/editing/objectclipboard.h"
#include "core/files/recentfiles.h"
#include "core/model/pagerecord.h"
#include "gui/app/documents/currentdocumentsignals.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/pagedocument.h"

namespace webloom {

CommandStates::CommandStates(ProfileFile& profile, QObject* parent) : QObject(parent), mProfile(profile)
{
}

// Defined here because the header only declares CurrentDocumentSignals, and the unique_ptr needs
// the full type to delete it.
CommandStates::~CommandStates() = default;

void CommandStates::followDocuments(DocumentManager& documents)
{
    mDocuments = &documents;
    connect(&documents, &DocumentManager::currentDocumentChanged, this, &CommandStates::update);
    mCurrent = std::make_unique<CurrentDocumentSignals>(documents, *this);
    mCurrent->connect(&PageDocument::selectionChanged, &CommandStates::update);
    mCurrent->connect(&PageDocument::contentChanged, &CommandStates::update);
    // Undelete's buffer is kept or given back as a step ends.
    mCurrent->connect(&PageDocument::historyStepsChanged, &CommandStates::update);
    mCurrent->connect(&PageDocument::modifiedChanged, &CommandStates::update);
    mCurrent->connect(&PageDocument::fileNameChanged, &CommandStates::update);
    // The starting states are stored without a signal, so whoever shows them must first ask
    // holds() and then follow stateChanged.
    for (int command = 0; command < CommandCount; ++command)
        mHeld[static_cast<std::size_t>(command)] = holds(static_cast<Command>(command));
}

const PageDocument* CommandStates::currentDocument() const
{
    return mDocuments ? mDocuments->currentDocument() : nullptr;
}

bool CommandStates::holds(Command command) const
{
    // Comes before the document test because the list of recent files can be opened with no page
    // open. Without a document, the other commands below do not hold.
    if (command == Command::RecentFiles)
        return !RecentFiles(mProfile).paths().empty();
    const PageDocument* document = currentDocument();
    if (!document)
        return false;
    switch (command) {
    case Command::Undelete:
        return document->page().undeleteAvailable();
    case Command::Cut:
    case Command::Copy:
    case Command::Delete:
    case Command::Properties:
        return document->page().SelectedIndex() != PageRecord::NoSelection;
    case Command::Paste:
        return mClipboard && mClipboard->filled;
    case Command::RevertToSaved:
        // A page that never had a file has nothing to go back to, and an unmodified one has
        // nothing to undo.
        return !document->untitled() && document->modified();
    case Command::SaveFile:
    case Command::SaveFileAs:
    case Command::SaveAll:
    case Command::CloseFile:
    case Command::CloseAll:
    case Command::CompileFile:
    case Command::CompileAll:
    case Command::CheckPage:
    case Command::CheckAll:
    case Command::PageTitle:
    case Command::PageBackground:
    case Command::PageDescription:
    // Already answered above; it stands here so that the switch names every command.
    case Command::RecentFiles:
        return true;
    }
    return false;
}

void CommandStates::update()
{
    for (int number = 0; number < CommandCount; ++number)
        if (static_cast<Command>(number) != Command::RecentFiles)
            tell(static_cast<Command>(number));
}

void CommandStates::updateRecentFiles()
{
    tell(Command::RecentFiles);
}

void CommandStates::tell(Command command)
{
    const bool now = holds(command);
    bool& held = mHeld[static_cast<std::size_t>(command)];
    if (now != held) {
        // Stored before the signal goes out: a slot that calls update() again then finds no
        // difference and the change is not told twice.
        held = now;
        emit stateChanged(command, now);
    }
}

} // namespace webloom
