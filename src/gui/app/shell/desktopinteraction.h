#pragma once

#include "gui/editing/interaction.h"

namespace webloom {

// The interaction of the running editor: message boxes, file dialogs and the
// input dialog of the desktop, with the system's titles and buttons.
class DesktopInteraction : public Interaction {
public:
    void showError(QWidget* parent, const QString& text) override;
    Answer confirm(QWidget* parent, const QString& text) override;
    void reportError(QWidget* parent, const QString& text) override;
    std::optional<QString> openFileName(QWidget* parent, const FileDialogRequest& request) override;
    QStringList openFileNames(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> folderName(QWidget* parent, const QString& title, const QString& start) override;
    std::optional<QString> inputText(QWidget* parent, const QString& caption, const QString& prompt,
                                     const QString& text, int maxLength) override;
    int runDialog(QDialog& dialog) override;
    bool openInBrowser(const QUrl& url) override;
    bool openHtmlFile(const QString& path) override;
};

} // namespace webloom
