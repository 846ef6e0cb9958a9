#pragma once

#include <QString>

class QWidget;

namespace webloom {

struct FileDialogRequest;
class Interaction;
class PageDocument;

// How a save of one page ended: Refused when the page file was changed on
// disk by another program and the user would not overwrite it.
enum class SaveOutcome { Saved, Cancelled, Failed, Refused };

// The open and save dialogs of page files.
FileDialogRequest pageFileRequest(const QString& title, const QString& proposedName);

// Saves a page as File > Save does, asking over dialogParent: for a path
// when alwaysAsk or when the page is untitled, and before overwriting a file
// that another program changed since it was read or saved. Then the
// document writes its file; a failed write is shown and leaves the page as
// it was.
SaveOutcome savePage(PageDocument& document, bool alwaysAsk, Interaction& interaction, QWidget* dialogParent);

} // namespace webloom
