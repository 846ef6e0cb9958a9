#pragma once

#include "gui/editing/interaction.h"

#include <QDialog>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace webloom {

// An Interaction that answers from queues filled by the test, in the order
// the questions come, and records every question asked. A question without
// a queued answer is answered with Cancel (or nothing, or Rejected) and
// recorded in unexpected, so a test can check that none came.
class ScriptedInteraction : public Interaction {
public:
    std::deque<Answer> confirmAnswers;
    std::deque<std::optional<QString>> openAnswers;
    // For the dialogs that take several files; when none is queued, one of
    // openAnswers stands for a single file chosen (or none).
    std::deque<QStringList> openManyAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    // Each gets the dialog and returns its result; it may fill the dialog's fields.
    std::deque<std::function<int(QDialog&)>> dialogAnswers;
    // Dialogs whose title is listed here are accepted without using a queued answer.
    QStringList acceptedDialogs;

    QStringList errors;        // texts of the error boxes
    QStringList reports;       // texts of the standard error reports
    QStringList confirmations; // texts of the Yes / No / Cancel boxes
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    QStringList inputCaptions;
    QStringList inputPrompts;
    QStringList inputTexts;    // the text each input dialog started with
    std::vector<int> inputMaxLengths;
    QStringList dialogTitles;  // window titles of the dialogs run
    QList<QUrl> openedInBrowser; // addresses handed to the desktop's browser
    QStringList openedAsHtml;    // local pages handed to the desktop's program for HTML
    bool browserOpens = true;    // what handing them on answers
    QStringList unexpected;

    void showError(QWidget*, const QString& text) override { errors << text; }
    void reportError(QWidget*, const QString& text) override { reports << text; }

    Answer confirm(QWidget*, const QString& text) override
    {
        confirmations << text;
        return take(confirmAnswers, Answer::Cancel, QStringLiteral("confirm: ") + text);
    }

    std::optional<QString> openFileName(QWidget*, const FileDialogRequest& request) override
    {
        openRequests.push_back(request);
        return take(openAnswers, std::optional<QString>(), QStringLiteral("open: ") + request.title);
    }

    QStringList openFileNames(QWidget* parent, const FileDialogRequest& request) override
    {
        if (openManyAnswers.empty()) {
            const std::optional<QString> one = openFileName(parent, request);
            return one ? QStringList{*one} : QStringList();
        }
        openRequests.push_back(request);
        QStringList files = std::move(openManyAnswers.front());
        openManyAnswers.pop_front();
        return files;
    }

    std::optional<QString> saveFileName(QWidget*, const FileDialogRequest& request) override
    {
        saveRequests.push_back(request);
        return take(saveAnswers, std::optional<QString>(), QStringLiteral("save: ") + request.proposedName);
    }

    std::optional<QString> folderName(QWidget*, const QString& title, const QString&) override
    {
        return take(folderAnswers, std::optional<QString>(), QStringLiteral("folder: ") + title);
    }

    std::optional<QString> inputText(QWidget*, const QString& caption, const QString& prompt, const QString& text,
                                     int maxLength) override
    {
        inputCaptions << caption;
        inputPrompts << prompt;
        inputTexts << text;
        inputMaxLengths.push_back(maxLength);
        return take(inputAnswers, std::optional<QString>(), QStringLiteral("input: ") + caption);
    }

    int runDialog(QDialog& dialog) override
    {
        dialogTitles << dialog.windowTitle();
        if (acceptedDialogs.contains(dialog.windowTitle()))
            return QDialog::Accepted;
        const auto answer = take(dialogAnswers, std::function<int(QDialog&)>(),
                                 QStringLiteral("dialog: ") + dialog.windowTitle());
        return answer ? answer(dialog) : int(QDialog::Rejected);
    }

    bool openInBrowser(const QUrl& url) override
    {
        openedInBrowser << url;
        return browserOpens;
    }

    bool openHtmlFile(const QString& path) override
    {
        openedAsHtml << path;
        return browserOpens;
    }

    // True when every queued answer was used and nothing unexpected was asked.
    bool allAnswered() const
    {
        return unexpected.isEmpty() && confirmAnswers.empty() && openAnswers.empty() && openManyAnswers.empty() &&
               saveAnswers.empty() &&
               inputAnswers.empty() && dialogAnswers.empty();
    }

private:
    // An unexpected question gets a value-initialised answer (Cancel for
    // confirmations, nothing for the dialogs) and is recorded.
    template <typename T>
    T take(std::deque<T>& queue, T fallback, const QString& question)
    {
        if (queue.empty()) {
            unexpected << question;
            queue.push_back(std::move(fallback));
        }
        T answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};

} // namespace webloom
