/*
 * Puts the editor's questions to the user as modal dialogs and hands files and addresses to
 * outside programs. The open and save methods share runFileDialog and differ only in the file mode
 * they pass; firstOf turns its list into an optional for those that want one name. A cancelled
 * single choice or input comes back as nullopt, a cancelled multiple choice as an empty list.
 */
#include "gui/app/shell/desktopinteraction.h"

#include "gui/app/shell/filefilter.h"
#include "gui/app/shell/htmllauncher.h"
#include "gui/editing/inputlinedialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace webloom {

namespace {

// The files chosen, none when cancelled. The open dialog insists on existing
// files; the save dialog on an existing folder, and it asks before replacing
// a file.
QStringList runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent, request.title);
    // The mode alone decides the direction: AnyFile accepts a name that does not exist yet, so it
    // stands for saving, and the other modes for opening.
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilter(qtFileFilter(request.filter));
    // The dialog adds this to a typed name without a suffix: with "html", "index" comes back as
    // "index.html".
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

std::optional<QString> firstOf(const QStringList& files)
{
    if (files.isEmpty())
        return std::nullopt;
    return files.constFirst();
}

} // namespace

void DesktopInteraction::showError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    box.setDefaultButton(yes);
    // The one button answers both Enter and Escape, so closing the box counts as pressing it.
    box.setEscapeButton(yes);
    box.exec();
}

Answer DesktopInteraction::confirm(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Escape and the box's close button count as Cancel, so dismissing the question never answers
    // Yes or No.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no)
        return Answer::No;
    return Answer::Cancel;
}

void DesktopInteraction::reportError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> DesktopInteraction::openFileName(QWidget* parent, const FileDialogRequest& request)
{
    return firstOf(runFileDialog(parent, request, QFileDialog::ExistingFile));
}

QStringList DesktopInteraction::openFileNames(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::ExistingFiles);
}

std::optional<QString> DesktopInteraction::saveFileName(QWidget* parent, const FileDialogRequest& request)
{
    return firstOf(runFileDialog(parent, request, QFileDialog::AnyFile));
}

std::optional<QString> DesktopInteraction::folderName(QWidget* parent, const QString& title, const QString& start)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, title, start);
    // getExistingDirectory reports a cancelled dialog as an empty string.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> DesktopInteraction::inputText(QWidget* parent, const QString& caption,
                                                     const QString& prompt, const QString& text,
                                                     int maxLength)
{
    InputLineDialog dialog(caption, prompt, text, maxLength, parent);
    // Only a dialog that was not accepted gives nullopt; an accepted text is passed on even when
    // empty, so callers must test the optional and not the text.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

int DesktopInteraction::runDialog(QDialog& dialog)
{
    return dialog.exec();
}

bool DesktopInteraction::openInBrowser(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopInteraction::openHtmlFile(const QString& path)
{
    // The desktop is asked only when the user named no browser.
    const QString browser = qEnvironmentVariable("BROWSER").trimmed();
    // htmlDesktopEntry runs a program and can block for up to three seconds, which a set $BROWSER
    // spares. findExecutable gives an empty string when there is no gio, and htmlLaunchCommand
    // then does without it.
    QStringList command = htmlLaunchCommand(browser, browser.isEmpty() ? htmlDesktopEntry() : QString(),
                                            QStandardPaths::findExecutable(QStringLiteral("gio")), path);
    if (command.isEmpty())
        return false;
    // takeFirst leaves just the arguments in command. The program runs detached and can outlive
    // the editor; true means only that it was started, not that it showed the page.
    const QString program = command.takeFirst();
    return QProcess::startDetached(program, command);
}

} // namespace webloom
