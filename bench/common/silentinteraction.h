#pragma once

#include "gui/editing/interaction.h"

#include <QDialog>

namespace webloom {

// Answers at once, as a user who changes nothing: every dialog with OK, every
// file dialog and input dialog with Cancel, every question as given.
class SilentInteraction : public Interaction {
public:
    explicit SilentInteraction(Answer confirmAnswer = Answer::No) : mConfirmAnswer(confirmAnswer) {}

    void showError(QWidget*, const QString&) override {}
    Answer confirm(QWidget*, const QString&) override { return mConfirmAnswer; }
    void reportError(QWidget*, const QString&) override {}
    std::optional<QString> openFileName(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    QStringList openFileNames(QWidget*, const FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileName(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> folderName(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&, const QString&, int) override
    {
        return std::nullopt;
    }
    int runDialog(QDialog&) override { return QDialog::Accepted; }
    bool openInBrowser(const QUrl&) override { return false; }
    bool openHtmlFile(const QString&) override { return false; }

private:
    Answer mConfirmAnswer;
};

} // namespace webloom
