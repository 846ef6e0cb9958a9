#include "gui/app/commands/undoactions.h"

#include "core/history/pagehistory.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/display/linetext.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace webloom {

namespace {

// "&Undo" alone, or with the step's name, whose own "&"s show as written.
QString caption(const char* command, const std::string& stepName)
{
    QString text = QString::fromLatin1(command);
    if (!stepName.empty()) {
        QString name = lineToText(stepName);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        text += QLatin1Char(' ') + name;
    }
    return text;
}

} // namespace

UndoActions::UndoActions(QAction& undo, QAction& redo, QMdiArea& area) : QObject(&area), mUndo(undo), mRedo(redo)
{
    connect(&area, &QMdiArea::subWindowActivated, this, &UndoActions::windowActivated);
    update();
}

void UndoActions::windowActivated(QMdiSubWindow* window)
{
    follow(window ? qobject_cast<PageWindow*>(window->widget()) : nullptr);
}

void UndoActions::follow(PageWindow* page)
{
    follow(page ? &page->document() : nullptr);
}

void UndoActions::follow(PageDocument* document)
{
    if (mDocument)
        disconnect(mDocument, nullptr, this, nullptr);
    mDocument = document;
    if (mDocument) {
        connect(mDocument, &PageDocument::historyStepsChanged, this, &UndoActions::update);
        connect(mDocument, &QObject::destroyed, this, &UndoActions::update);
    }
    update();
}

void UndoActions::update()
{
    const PageHistory* history = mDocument ? &mDocument->history() : nullptr;
    mUndo.setEnabled(history && history->canUndo());
    mRedo.setEnabled(history && history->canRedo());
    mUndo.setText(caption("&Undo", history ? history->undoName() : std::string()));
    mRedo.setText(caption("&Redo", history ? history->redoName() : std::string()));
}

} // namespace webloom
