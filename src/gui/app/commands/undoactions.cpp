/*
 * Keeps two actions in step with the history of the current document. A change of document or of
 * its history steps runs update(), which reads the whole state afresh, so one routine serves both
 * signals and the constructor.
 */
#include "gui/app/commands/undoactions.h"

#include "core/history/pagehistory.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/display/linetext.h"

#include <QAction>

namespace webloom {

namespace {

// "&Undo" alone, or with the step's name, whose own "&"s show as written.
QString caption(const char* command, const std::string& stepName)
{
    QString text = QString::fromLatin1(command);
    if (!stepName.empty()) {
        QString name = lineToText(stepName);
        // Qt takes a single & as a shortcut mark, so a step named Cut & Paste becomes Cut && Paste
        // here.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        text += QLatin1Char(' ') + name;
    }
    return text;
}

} // namespace

UndoActions::UndoActions(QAction& undo, QAction& redo, DocumentManager& documents)
    : QObject(&documents), mUndo(undo), mRedo(redo), mDocuments(documents), mCurrent(documents, *this)
{
    connect(&documents, &DocumentManager::currentDocumentChanged, this, &UndoActions::update);
    mCurrent.connect(&PageDocument::historyStepsChanged, &UndoActions::update);
    // The signals tell only of later changes, so the first state is set here.
    update();
}

void UndoActions::update()
{
    const PageDocument* document = mDocuments.currentDocument();
    const PageHistory* history = document ? &document->history() : nullptr;
    mUndo.setEnabled(history && history->canUndo());
    mRedo.setEnabled(history && history->canRedo());
    mUndo.setText(caption("&Undo", history ? history->undoName() : std::string()));
    mRedo.setText(caption("&Redo", history ? history->redoName() : std::string()));
}

} // namespace webloom
