// The publish dialog: a target added to the site's settings, the dry run's
// listing, a publish off the GUI thread with the status sentence, a check
// that refuses until "Publish Anyway", and an SSH server's unknown host key
// asked about on the GUI thread while the publish waits.
#include "gui/app/commands/publishdialog.h"

#include "core/publish/publishsettings.h"
#include "scriptedinteraction.h"
#include "../../core/publish/sshserver.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace webloom;

namespace {

class PublishDialogTest : public QObject {
    Q_OBJECT

private:
    // A copy of the sample site's pages and pictures.
    static QString makeSite(const QTemporaryDir& folder)
    {
        const QString site = folder.filePath(QStringLiteral("site"));
        std::filesystem::create_directories(site.toStdString());
        for (const char* name : {"index.wbl", "news.wbl", "form.wbl", "logo.gif", "bg.gif", "arrow.gif"})
            std::filesystem::copy_file(std::string(WEBLOOM_SOURCE_DIR) + "/examples/" + name,
                                       site.toStdString() + "/" + name);
        return site;
    }

    // Runs one of the dialog's jobs to its end.
    static void finish(PublishDialog& dialog, void (PublishDialog::*job)())
    {
        QSignalSpy finished(&dialog, &PublishDialog::finished);
        (dialog.*job)();
        QVERIFY(dialog.busy());
        QVERIFY(finished.wait(20000));
        QVERIFY(!dialog.busy());
    }

private slots:
    void aFolderTargetIsAddedListedByADryRunAndPublished()
    {
        QTemporaryDir folder;
        const QString site = makeSite(folder);
        const QString www = folder.filePath(QStringLiteral("www"));
        std::filesystem::create_directory(www.toStdString());
        ScriptedInteraction interaction;
        PublishDialog dialog(site.toStdString(), HtmlOutput{}, SshSettings{}, interaction);

        QVERIFY(!dialog.addTarget(QStringLiteral("live"), QStringLiteral("sftp://me:secret@host/www")));
        QVERIFY(dialog.listing()->toPlainText().contains(QStringLiteral("password does not belong")));
        QCOMPARE(dialog.targetList()->count(), 0);
        QVERIFY(dialog.addTarget(QStringLiteral("www"), www));
        QCOMPARE(dialog.targetList()->count(), 1);
        QCOMPARE(readPublishSettings(site.toStdString()).settings.target("www")->address.path, www.toStdString());

        finish(dialog, &PublishDialog::dryRun);
        const QString listing = dialog.listing()->toPlainText();
        QVERIFY2(listing.contains(QStringLiteral("upload logo.gif (2.2 kB)")), qPrintable(listing));
        QVERIFY2(listing.contains(QStringLiteral("6 files to upload (5.6 kB), 0 to delete, 0 unchanged")), qPrintable(listing));
        QVERIFY(std::filesystem::is_empty(www.toStdString()));

        QSignalSpy published(&dialog, &PublishDialog::published);
        finish(dialog, &PublishDialog::publish);
        QCOMPARE(published.count(), 1);
        QCOMPARE(published.first().first().toString(), QStringLiteral("Published 6 files (5.6 kB) to ") + www);
        QVERIFY(QFile::exists(www + QStringLiteral("/index.htm")));
        QVERIFY(!QFile::exists(www + QStringLiteral("/index.wbl")));
        QVERIFY(interaction.unexpected.isEmpty());
    }

    void errorsRefuseThePublishUntilPublishAnyway()
    {
        QTemporaryDir folder;
        const QString site = makeSite(folder);
        std::filesystem::copy_file(std::string(WEBLOOM_SOURCE_DIR) + "/examples/broken/broken.wbl",
                                   site.toStdString() + "/broken.wbl");
        const QString www = folder.filePath(QStringLiteral("www"));
        std::filesystem::create_directory(www.toStdString());
        ScriptedInteraction interaction;
        PublishDialog dialog(site.toStdString(), HtmlOutput{}, SshSettings{}, interaction);
        QVERIFY(dialog.addTarget(QStringLiteral("www"), www));

        finish(dialog, &PublishDialog::publish);
        QVERIFY(dialog.listing()->toPlainText().contains(QStringLiteral("broken.wbl:41: error:")));
        QVERIFY(dialog.listing()->toPlainText().contains(QStringLiteral("Not published")));
        QVERIFY(!dialog.publishAnywayButton()->isHidden());
        QVERIFY(std::filesystem::is_empty(www.toStdString()));

        finish(dialog, &PublishDialog::publishAnyway);
        QVERIFY(QFile::exists(www + QStringLiteral("/broken.htm")));
        QVERIFY(dialog.publishAnywayButton()->isHidden());
    }

    void anUnknownSshHostIsAskedAboutOnceWhileThePublishWaits()
    {
        QTemporaryDir folder;
        const QString site = makeSite(folder);
        const QString serverFolder = folder.filePath(QStringLiteral("server"));
        std::filesystem::create_directory(serverFolder.toStdString());
        SshServer server(serverFolder.toStdString());
        if (!server.start())
            QSKIP(qPrintable(QStringLiteral("no SSH server for the test: ") + QString::fromStdString(server.whyNot())));
        const QString www = folder.filePath(QStringLiteral("www"));
        std::filesystem::create_directory(www.toStdString());
        SshSettings ssh;
        ssh.knownHostsFile = folder.filePath(QStringLiteral("known_hosts")).toStdString();
        ssh.identityFiles = {server.userKey()};
        ssh.useAgent = false;
        ScriptedInteraction interaction;
        interaction.confirmAnswers = {Answer::Yes};
        PublishDialog dialog(site.toStdString(), HtmlOutput{}, ssh, interaction);
        const QString address = QStringLiteral("sftp://%1@127.0.0.1:%2%3")
                                    .arg(QString::fromStdString(server.user()))
                                    .arg(server.port())
                                    .arg(www);
        QVERIFY(dialog.addTarget(QStringLiteral("live"), address));

        QSignalSpy published(&dialog, &PublishDialog::published);
        finish(dialog, &PublishDialog::publish);
        QCOMPARE(interaction.confirmations.size(), 1);
        QVERIFY(interaction.confirmations.first().contains(QStringLiteral("SHA256:")));
        QCOMPARE(published.count(), 1);
        QCOMPARE(published.first().first().toString(), QStringLiteral("Published 6 files (5.6 kB) to ") + address);
        QVERIFY(QFile::exists(www + QStringLiteral("/news.htm")));

        finish(dialog, &PublishDialog::dryRun);
        QCOMPARE(interaction.confirmations.size(), 1);
        QVERIFY(dialog.listing()->toPlainText().contains(QStringLiteral("0 files to upload (0 bytes), 0 to delete, 6 unchanged")));
        QVERIFY(interaction.unexpected.isEmpty());
    }
};

} // namespace

QTEST_MAIN(PublishDialogTest)
#include "publishdialog_test.moc"
