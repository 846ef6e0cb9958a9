#pragma once

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"
#include "core/files/pagefilewriter.h"
#include "core/files/profilefile.h"
#include "core/model/pagerecord.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/commands/editcommands.h"
#include "gui/app/shell/mainwindow.h"
#include "gui/app/session/pagerecovery.h"
#include "gui/app/windows/pagewindow.h"
#include "pagenotechecker.h"
#include "scriptedinteraction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace webloom {

// Checks every change note of one document's page against the page for as
// long as the document lives; what does not hold is added to faults. It is
// freed after its document's page, so it never unsubscribes.
class DocumentNoteCheck : public QObject, public PageListener {
public:
    DocumentNoteCheck(PageDocument& document, std::shared_ptr<QStringList> faults)
        : QObject(&document), mChecker(document.page(), false), mFaults(std::move(faults)),
          mName(document.fileName())
    {
        document.page().addListener(*this);
    }

    void pageChanged(const PageChange& change) override
    {
        const std::size_t before = mChecker.faults().size();
        mChecker.pageChanged(change);
        for (std::size_t i = before; i < mChecker.faults().size(); ++i)
            *mFaults << mName + QStringLiteral(": ") + QString::fromStdString(mChecker.faults()[i]);
    }

private:
    PageNoteChecker mChecker;
    std::shared_ptr<QStringList> mFaults;
    QString mName;
};

// A temporary folder with the editor's profile in it, scripted answers, and
// helpers to make page files and start the main window. Every document made
// by a main window it started, or by a manager it was given, has its change
// notes checked, and the fixture's end fails the running test with each note
// that did not match its page.
class EditorFixture {
public:
    EditorFixture()
    {
        profilePath = mFolder.filePath(QStringLiteral("Webloom.ini"));
        qputenv("WEBLOOM_PROFILE", profilePath.toLocal8Bit());
        recoveryPath = mFolder.filePath(QStringLiteral("recovery"));
        qputenv("WEBLOOM_RECOVERY", recoveryPath.toLocal8Bit());
        interaction.acceptedDialogs << QStringLiteral("About Webloom");
        // A profile that predates the HTML5 switch: the editor's tests see the
        // legacy output unless they turn the switch on (or remove the file).
        writeProfile("[Webloom]\r\nHTML5 Output=0\r\n");
    }
    // Declared before the windows and documents of a test, the fixture ends
    // after them, when every note has been heard.
    ~EditorFixture()
    {
        if (noteFaults->isEmpty())
            return;
        const QString report = QStringLiteral("change notes that do not match their page:\n") +
                               noteFaults->join(QLatin1Char('\n'));
        // Past the last test function there is no test to fail but the program.
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(report), __FILE__, __LINE__);
        else
            qFatal("%s", qPrintable(report));
    }
    EditorFixture(const EditorFixture&) = delete;
    EditorFixture& operator=(const EditorFixture&) = delete;

    QString path(const QString& name) const { return mFolder.filePath(name); }

    void writeProfile(const std::string& text)
    {
        QVERIFY(writeFileAtomically(profilePath.toStdString(), text));
    }
    std::string profileText() const { return readWholeFile(profilePath.toStdString()).bytes; }
    std::string profileValue(const char* key, const char* defaultValue = "<absent>") const
    {
        return ProfileFile(profilePath.toStdString()).GetProfileString("Webloom", key, defaultValue);
    }

    // A page file with one Text object per text, a New paragraph between
    // them when paragraphs is set.
    QString writePage(const QString& name, const std::vector<std::string>& texts, bool paragraphs = false)
    {
        PageRecord page;
        page.setTitle("Title of " + name.toStdString());
        int number = 0;
        for (const std::string& text : texts) {
            if (paragraphs && number > 0)
                page.append({"#*%", "Paragrpah" + std::to_string(number)});
            page.append({"!@#NFFF", "Text" + std::to_string(number++), text});
        }
        const QString file = path(name);
        [&] { QVERIFY(writePageFile(file.toStdString(), page)); }();
        return file;
    }

    // A page file with one object for each list of property lines.
    QString writeObjects(const QString& name, const std::vector<std::vector<std::string>>& objects)
    {
        PageRecord page;
        page.setTitle("Title of " + name.toStdString());
        for (const std::vector<std::string>& lines : objects)
            page.append(lines);
        const QString file = path(name);
        [&] { QVERIFY(writePageFile(file.toStdString(), page)); }();
        return file;
    }

    // The main window, shown and past its first activation.
    std::unique_ptr<MainWindow> start()
    {
        auto form = std::make_unique<MainWindow>(interaction, ProfileFile(profilePath.toStdString()));
        form->recovery().setRecoveryFolder(recoveryPath.toStdString());
        checkNotesOf(form->documents());
        form->show();
        form->FormActivate();
        return form;
    }

    // Every document manager makes from now on has its notes checked.
    void checkNotesOf(DocumentManager& manager)
    {
        QObject::connect(&manager, &DocumentManager::documentAdded, &manager,
                         [faults = noteFaults](PageDocument* document) { new DocumentNoteCheck(*document, faults); });
    }

    // Frees the page windows that closed.
    static void freeClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QStringList captions(const MainWindow& form)
    {
        QStringList result;
        for (const PageWindow* page : form.pageWindows())
            result << page->caption();
        return result;
    }

    ScriptedInteraction interaction;
    // What the change notes of the pages of the main windows it started said
    // that did not hold.
    std::shared_ptr<QStringList> noteFaults = std::make_shared<QStringList>();
    QString profilePath;
    QString recoveryPath; // the recovery folder of the editors it starts

private:
    QTemporaryDir mFolder;
};

} // namespace webloom
