#include "gui/app/commands/commandstates.h"

#include "core/editing/objectclipboard.h"
#include "core/files/recentfiles.h"
#include "core/model/pagerecord.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/app/windows/pagehost.h"
#include "gui/app/windows/pagewindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace webloom {

CommandStates::CommandStates(const PageHost& host, ProfileFile& profile, QObject* parent)
    : QObject(parent), mHost(host), mProfile(profile)
{
}

void CommandStates::followFrame(QMdiArea& frame)
{
    connect(&frame, &QMdiArea::subWindowActivated, this, &CommandStates::update);
    for (int command = 0; command < CommandCount; ++command)
        mHeld[static_cast<std::size_t>(command)] = holds(static_cast<Command>(command));
}

PageWindow* CommandStates::activePage() const
{
    return mHost.ActivePageWindow();
}

bool CommandStates::holds(Command command) const
{
    if (command == Command::RecentFiles)
        return !RecentFiles(mProfile).paths().empty();
    const PageWindow* page = activePage();
    if (!page)
        return false;
    switch (command) {
    case Command::Undelete:
        return page->document().page().undeleteAvailable();
    case Command::Cut:
    case Command::Copy:
    case Command::Delete:
    case Command::Properties:
        return page->document().page().SelectedIndex() != PageRecord::NoSelection;
    case Command::Paste:
        return mClipboard && mClipboard->filled;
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
    case Command::RecentFiles:
        return true;
    }
    return false;
}

void CommandStates::update()
{
    PageWindow* page = activePage();
    PageDocument* document = page ? &page->document() : nullptr;
    if (document != mDocument)
        follow(document);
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
        held = now;
        emit stateChanged(command, now);
    }
}

void CommandStates::follow(PageDocument* document)
{
    if (mDocument)
        disconnect(mDocument, nullptr, this, nullptr);
    mDocument = document;
    if (!mDocument)
        return;
    connect(mDocument, &PageDocument::selectionChanged, this, &CommandStates::update);
    connect(mDocument, &PageDocument::contentChanged, this, &CommandStates::update);
    // Undelete's buffer is kept or given back as a step ends.
    connect(mDocument, &PageDocument::historyStepsChanged, this, &CommandStates::update);
    // Queued: the window is still in the frame while its document goes.
    connect(mDocument, &QObject::destroyed, this, &CommandStates::update, Qt::QueuedConnection);
}

} // namespace webloom
