/*
 * Turns each button press into one job: start copies the chosen target and the settings into a
 * request for a worker thread, whose progress and result come back as queued calls to showProgress
 * and end on the GUI thread. mThread marks a running job; start sets it, end clears it, and
 * closing the dialog or starting another job depends on it. Cancelling only sets mCancelled, and
 * the job still finishes through end. The target list mirrors the site's settings, which addTarget
 * writes and loadTargets reads again.
 */
#include "gui/app/commands/publishdialog.h"

#include "core/publish/publishsettings.h"
#include "core/publish/publishsummary.h"
#include "gui/editing/interaction.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace webloom {

// Asks on the GUI thread what the job's thread needs to know; the job waits.
class PublishDialog::Questions : public QObject, public PublishQuestions {
public:
    // Made in the dialog's constructor, so this object belongs to the GUI thread, and calls
    // invoked on it run there.
    Questions(PublishDialog& dialog) : mDialog(dialog) {}

    bool acceptUnknownHost(const std::string& host, const std::string& fingerprint) override
    {
        // Stays false unless the answer is Yes, so dismissing the question refuses the server.
        bool accepted = false;
        // The blocking call returns only after the lambda has run, which is why it may capture
        // locals by reference. Calling this from the GUI thread itself would deadlock, since that
        // thread would wait for its own event loop.
        QMetaObject::invokeMethod(
            this,
            [&] {
                accepted = mDialog.mInteraction.confirm(
                               &mDialog, QStringLiteral("The server %1 is not known yet. Its key's fingerprint is\n%2\n\n"
                                                        "Trust it only when it is the one the server's owner gives. "
                                                        "Trust this server and remember its key?")
                                             .arg(QString::fromStdString(host), QString::fromStdString(fingerprint))) ==
                           Answer::Yes;
            },
            Qt::BlockingQueuedConnection);
        return accepted;
    }

    std::optional<std::string> password(const std::string& prompt) override
    {
        // Stays without a value when the prompt is dismissed, which differs from an empty password
        // that was accepted.
        std::optional<std::string> answer;
        QMetaObject::invokeMethod(
            this,
            [&] {
                QInputDialog ask(&mDialog);
                ask.setWindowTitle(QStringLiteral("Password"));
                ask.setLabelText(QString::fromStdString(prompt) + QStringLiteral(" (it is not kept):"));
                ask.setTextEchoMode(QLineEdit::Password);
                if (mDialog.mInteraction.runDialog(ask) == QDialog::Accepted)
                    answer = ask.textValue().toStdString();
            },
            Qt::BlockingQueuedConnection);
        return answer;
    }

private:
    PublishDialog& mDialog;
};

PublishDialog::PublishDialog(const std::string& siteFolder, const HtmlOutput& output, const SshSettings& ssh,
                             Interaction& interaction, QWidget* parent)
    : QDialog(parent), mSiteFolder(siteFolder), mOutput(output), mSsh(ssh), mInteraction(interaction),
      mQuestions(std::make_unique<Questions>(*this))
{
    setWindowTitle(QStringLiteral("Publish Site"));
    setObjectName(QStringLiteral("PublishDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Site: %1").arg(QString::fromStdString(siteFolder)), this));

    auto* targetRow = new QHBoxLayout;
    mTargets = new QComboBox(this);
    mTargets->setAccessibleName(QStringLiteral("Target"));
    auto* targetLabel = new QLabel(QStringLiteral("&Target:"), this);
    targetLabel->setBuddy(mTargets);
    mAdd = new QPushButton(QStringLiteral("&Add Target…"), this);
    mTest = new QPushButton(QStringLiteral("T&est Connection"), this);
    targetRow->addWidget(targetLabel);
    targetRow->addWidget(mTargets, 1);
    targetRow->addWidget(mAdd);
    targetRow->addWidget(mTest);
    layout->addLayout(targetRow);

    mListing = new QPlainTextEdit(this);
    mListing->setReadOnly(true);
    mListing->setAccessibleName(QStringLiteral("What is published"));
    mListing->setMinimumSize(520, 240);
    layout->addWidget(mListing, 1);

    mProgress = new QProgressBar(this);
    mProgress->setAccessibleName(QStringLiteral("Progress"));
    mProgressText = new QLabel(this);
    layout->addWidget(mProgress);
    layout->addWidget(mProgressText);

    auto* buttons = new QDialogButtonBox(this);
    mDryRun = buttons->addButton(QStringLiteral("&Dry Run"), QDialogButtonBox::ActionRole);
    // The button's own click is connected below and the box's accepted signal is not, so
    // publishing leaves the dialog open to show progress and result.
    mPublish = buttons->addButton(QStringLiteral("&Publish"), QDialogButtonBox::AcceptRole);
    mAnyway = buttons->addButton(QStringLiteral("Publish &Anyway"), QDialogButtonBox::ActionRole);
    mCancel = buttons->addButton(QDialogButtonBox::Close);
    // Hidden until end receives a result whose check was refused.
    mAnyway->setVisible(false);
    layout->addWidget(buttons);

    connect(mAdd, &QPushButton::clicked, this, &PublishDialog::askForTarget);
    connect(mTest, &QPushButton::clicked, this, &PublishDialog::testConnection);
    connect(mDryRun, &QPushButton::clicked, this, &PublishDialog::dryRun);
    connect(mPublish, &QPushButton::clicked, this, &PublishDialog::publish);
    connect(mAnyway, &QPushButton::clicked, this, &PublishDialog::publishAnyway);
    // The same button closes the dialog or cancels a job; reject decides which, and setBusy
    // changes the label to match.
    connect(mCancel, &QPushButton::clicked, this, &PublishDialog::reject);
    // The targets come first, because setBusy looks at their count to enable the job buttons.
    loadTargets();
    setBusy(false);
}

PublishDialog::~PublishDialog()
{
    // The worker uses this dialog's members (mQuestions, mCancelled), so it has to end before they
    // are destroyed.
    if (mThread) {
        mCancelled = true;
        mThread->wait();
    }
}

void PublishDialog::loadTargets()
{
    const PublishSettingsRead read = readPublishSettings(mSiteFolder);
    mTargets->clear();
    if (!read.error.empty())
        mListing->setPlainText(QString::fromStdString(read.error));
    // The visible text is the name and the address, but only the address is kept as the item's
    // data; start parses that data and never the visible text.
    for (const PublishTargetSetting& target : read.settings.targets)
        mTargets->addItem(QString::fromStdString(target.name + "  " + target.address.text()),
                          QString::fromStdString(target.address.text()));
}

void PublishDialog::askForTarget()
{
    const std::optional<QString> name =
        mInteraction.inputText(this, QStringLiteral("Add Target"), QStringLiteral("Name of the target:"), {}, 64);
    // Dismissing either prompt leaves the settings as they were.
    if (!name)
        return;
    const std::optional<QString> address = mInteraction.inputText(
        this, QStringLiteral("Add Target"),
        QStringLiteral("Folder, sftp://user@host/path, ftp:// or ftps:// address (no password):"), {}, 1000);
    if (address)
        addTarget(*name, *address);
}

bool PublishDialog::addTarget(const QString& name, const QString& address)
{
    // The settings are read again rather than taken from the list, so the write below adds to what
    // the file holds now.
    PublishSettingsRead read = readPublishSettings(mSiteFolder);
    std::string problem;
    const auto parsed = parsePublishAddress(address.trimmed().toStdString(), problem);
    // One reason is shown at a time: unreadable settings come before a bad name, then a name
    // already taken. An address that did not parse keeps the reason set by the parser only when
    // none of these applies.
    if (!read.error.empty())
        problem = read.error;
    else if (!isValidTargetName(name.toStdString()))
        problem = "A target's name is letters, digits, \".\", \"-\" and \"_\"";
    else if (read.settings.target(name.toStdString()))
        problem = "The site has a target " + name.toStdString() + " already";
    // The second test also stops an address that failed to parse without giving a reason, because
    // parsed is dereferenced below.
    if (!problem.empty() || !parsed) {
        mListing->setPlainText(QString::fromStdString(problem));
        return false;
    }
    read.settings.targets.push_back({name.toStdString(), *parsed});
    if (const WriteResult written = writePublishSettings(mSiteFolder, read.settings); !written) {
        mListing->setPlainText(QString::fromStdString("The site's settings cannot be written: " + written.error()));
        return false;
    }
    // The list is filled again from the written settings. The new target was appended, so it is
    // the last entry: with three targets now, index 2 is chosen.
    loadTargets();
    mTargets->setCurrentIndex(mTargets->count() - 1);
    return true;
}

void PublishDialog::testConnection() { start(PublishJobKind::TestConnection, false); }
void PublishDialog::dryRun() { start(PublishJobKind::DryRun, false); }
void PublishDialog::publish() { start(PublishJobKind::Publish, false); }
void PublishDialog::publishAnyway() { start(PublishJobKind::Publish, true); }
void PublishDialog::cancel() { mCancelled = true; }

void PublishDialog::reject()
{
    // While a job runs, Escape and the Cancel button only ask it to stop. The dialog stays open
    // until end has cleared mThread, and the next reject closes it.
    if (mThread) {
        cancel();
        return;
    }
    QDialog::reject();
}

void PublishDialog::setBusy(bool busy)
{
    // The count is taken at the time of the call; without a target in the list the four job
    // buttons stay disabled even when no job runs.
    const bool targetChosen = mTargets->count() > 0;
    for (QPushButton* button : {mTest, mDryRun, mPublish, mAnyway})
        button->setEnabled(!busy && targetChosen);
    mAdd->setEnabled(!busy);
    mTargets->setEnabled(!busy);
    mCancel->setText(busy ? QStringLiteral("Cancel") : QStringLiteral("Close"));
}

void PublishDialog::start(PublishJobKind kind, bool anyway)
{
    // Only one job runs at a time, since the thread, the progress display and mCancelled are
    // shared.
    if (mThread || mTargets->count() == 0)
        return;
    std::string problem;
    const auto address = parsePublishAddress(mTargets->currentData().toString().toStdString(), problem);
    if (!address) {
        mListing->setPlainText(QString::fromStdString(problem));
        return;
    }
    // The request holds copies, so the worker reads no widget and is not affected by later changes
    // in the dialog.
    PublishJobRequest request{kind, mSiteFolder, *address, mOutput, mSsh, anyway};
    // Cleared before the thread exists; a flag left from the last cancelled job would stop this
    // one at its first progress report.
    mCancelled = false;
    mAnyway->setVisible(false);
    mListing->setPlainText(kind == PublishJobKind::TestConnection ? QStringLiteral("Connecting…")
                                                                   : QStringLiteral("Checking the site…"));
    // An empty range makes the bar show activity without a percentage until the first progress
    // arrives.
    mProgress->setRange(0, 0);
    mProgressText->clear();
    // The rate in showProgress counts from here, so it includes the time for checking and
    // connecting.
    mClock.start();
    setBusy(true);
    mThread = QThread::create([this, request] {
        const PublishJobResult result = runPublishJob(
            request, *mQuestions,
            [this](const PublishProgress& progress) {
                // Widgets may be touched only on the GUI thread, so progress is copied into a
                // queued call. The worker does not wait for it to be shown.
                QMetaObject::invokeMethod(this, [this, progress] { showProgress(progress); }, Qt::QueuedConnection);
                // The listener never asks to stop; that goes through mCancelled alone.
                return true;
            },
            mCancelled);
        // Posted after all progress calls from the same thread, so it is handled after them.
        QMetaObject::invokeMethod(this, [this, result] { end(result); }, Qt::QueuedConnection);
    });
    mThread->start();
}

void PublishDialog::showProgress(const PublishProgress& progress)
{
    if (!mThread)
        return;
    mProgress->setRange(0, 1000);
    // Bytes measure the share done when there are any, else files do, and with neither the bar is
    // full. With 250 of 1000 bytes done is 0.25, and the bar stands at 250 of 1000.
    const double done = progress.bytesTotal > 0 ? double(progress.bytesDone) / double(progress.bytesTotal)
                        : progress.filesTotal > 0 ? double(progress.filesDone) / double(progress.filesTotal)
                                                  : 1.0;
    mProgress->setValue(static_cast<int>(done * 1000));
    // At least a millisecond, so that the rate below never divides by zero.
    const double seconds = std::max(0.001, mClock.elapsed() / 1000.0);
    mProgressText->setText(QStringLiteral("%1 of %2 files, %3 of %4, %5/s %6")
                               .arg(progress.filesDone)
                               .arg(progress.filesTotal)
                               .arg(QString::fromStdString(byteSizeText(progress.bytesDone)),
                                    QString::fromStdString(byteSizeText(progress.bytesTotal)),
                                    QString::fromStdString(byteSizeText(static_cast<std::int64_t>(progress.bytesDone / seconds))),
                                    QString::fromStdString(progress.currentFile)));
}

void PublishDialog::end(const PublishJobResult& result)
{
    if (mThread) {
        // The result is posted from inside the thread's body, which may still be returning; a
        // QThread must have finished before it is deleted.
        mThread->wait();
        delete mThread;
        mThread = nullptr;
    }
    mProgress->setRange(0, 1);
    mProgress->setValue(result.succeeded ? 1 : 0);
    mListing->setPlainText(result.listing);
    // Comes after mThread is cleared and before the signals, so that a slot connected to them
    // finds busy() false and may start the next job.
    setBusy(false);
    mAnyway->setVisible(result.checkRefused);
    // The summary is filled only by a completed publish, so tests, dry runs and failures emit
    // finished alone.
    if (!result.summary.isEmpty())
        emit published(result.summary);
    emit finished();
}

} // namespace webloom
