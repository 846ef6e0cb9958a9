#pragma once

#include "gui/app/commands/publishjob.h"

#include <QDialog>
#include <QElapsedTimer>

#include <atomic>
#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;

namespace webloom {

class Interaction;

// File > Publish Site: choose or add a target of the site, test the
// connection, see what a publish sends and deletes (a dry run), and publish,
// with the files, bytes and rate done and Cancel. The work runs on a thread
// of its own; what reaching a server asks (an unknown host key, a password,
// never kept) is asked here through the interaction.
class PublishDialog : public QDialog {
    Q_OBJECT

public:
    PublishDialog(const std::string& siteFolder, const HtmlOutput& output, const SshSettings& ssh,
                  Interaction& interaction, QWidget* parent = nullptr);
    ~PublishDialog() override;

    QComboBox* targetList() const { return mTargets; }
    QPlainTextEdit* listing() const { return mListing; }
    QPushButton* publishAnywayButton() const { return mAnyway; }
    // Whether a job is running.
    bool busy() const { return mThread != nullptr; }

    // Adds a target, by name and address, to the site's settings and chooses
    // it; false (with the reason in the listing) when either is not valid.
    bool addTarget(const QString& name, const QString& address);
    void testConnection();
    void dryRun();
    void publish();
    void publishAnyway();
    void cancel();

signals:
    // A publish ended with summary ("Published 10 files (1.2 MB) to ...").
    void published(const QString& summary);
    // A job ended, whatever its outcome.
    void finished();

protected:
    void reject() override;

private:
    class Questions;

    void askForTarget();
    void loadTargets();
    void start(PublishJobKind kind, bool anyway);
    void showProgress(const PublishProgress& progress);
    void end(const PublishJobResult& result);
    void setBusy(bool busy);

    std::string mSiteFolder;
    HtmlOutput mOutput;
    SshSettings mSsh;
    Interaction& mInteraction;
    std::unique_ptr<Questions> mQuestions;
    QComboBox* mTargets = nullptr;
    QPushButton* mAdd = nullptr;
    QPushButton* mTest = nullptr;
    QPushButton* mDryRun = nullptr;
    QPushButton* mPublish = nullptr;
    QPushButton* mAnyway = nullptr;
    QPushButton* mCancel = nullptr;
    QPlainTextEdit* mListing = nullptr;
    QProgressBar* mProgress = nullptr;
    QLabel* mProgressText = nullptr;
    QThread* mThread = nullptr;
    std::atomic<bool> mCancelled{false};
    QElapsedTimer mClock;
};

} // namespace webloom
