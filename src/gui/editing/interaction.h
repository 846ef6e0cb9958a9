#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QUrl;
class QWidget;

namespace webloom {

enum class Answer { Yes, No, Cancel };

// What an open or save dialog shows.
struct FileDialogRequest {
    QString title;             // "Open File", "Save File As", ...
    QString filter;            // in the system's form: "Webloom Files(*.wbl)|*.wbl|All files(*.*)|*.*"
    QString defaultExtension;  // without the dot: "wbl"
    QString proposedName;      // file name shown at first; may be empty
};

// Every modal interaction of the editor goes through here, so that tests can
// answer in place of the user. The main window owns one; dialogs get it too.
class Interaction {
public:
    virtual ~Interaction() = default;

    // A box titled "Error" with the error icon and a single "&Yes" button.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // A box titled "Confirm" with "&Yes", "&No" and "&Cancel".
    virtual Answer confirm(QWidget* parent, const QString& text) = 0;
    // The application's standard error report (a conversion error, say).
    virtual void reportError(QWidget* parent, const QString& text) = 0;

    // The chosen path, or nothing when cancelled. The open dialog insists on
    // an existing file; the save dialog asks before overwriting one.
    virtual std::optional<QString> openFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // The open dialog taking several existing files at once; empty when cancelled.
    virtual QStringList openFileNames(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // The dialog that chooses an existing folder, starting in start; nothing
    // when cancelled.
    virtual std::optional<QString> folderName(QWidget* parent, const QString& title, const QString& start) = 0;

    // The one-line input dialog; nothing when cancelled.
    virtual std::optional<QString> inputText(QWidget* parent, const QString& caption,
                                             const QString& prompt, const QString& text,
                                             int maxLength) = 0;

    // Runs a modal dialog (a property dialog, the About box, ...) and returns
    // its result code (QDialog::Accepted or QDialog::Rejected).
    virtual int runDialog(QDialog& dialog) = 0;

    // Hands the address to the desktop, which opens it in the user's browser;
    // false when nothing would open it.
    virtual bool openInBrowser(const QUrl& url) = 0;
    // Opens the local HTML file in the program the desktop has for HTML,
    // whatever the file holds; false when no such program is found.
    virtual bool openHtmlFile(const QString& path) = 0;
};

} // namespace webloom
