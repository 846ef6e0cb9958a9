// Spelling in the Text dialog: misspelt words underlined as typed, and the
// context menu's suggestions, "Add to Dictionary" and "Ignore".

#include "scriptedinteraction.h"
#include "core/editing/propertylines.h"
#include "core/model/pagerecord.h"
#include "core/spelling/personalwords.h"
#include "core/spelling/spellchecker.h"
#include "gui/editing/propertydialogfactory.h"
#include "gui/editing/spellinghighlighter.h"
#include "gui/editing/textdialog.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <fstream>

namespace webloom {

namespace {

// Knows a handful of words, and offers "world" for anything.
class ListChecker final : public SpellChecker {
public:
    // The match is exact and byte by byte on UTF-8, so a differently cased or accented form counts
    // as another word.
    bool isCorrect(std::string_view word) override
    {
        return std::find(mWords.begin(), mWords.end(), word) != mWords.end();
    }
    std::vector<std::string> suggestions(std::string_view, std::size_t most) override
    {
        // Both words come back when most is 2 or more; with most at 1 the list is just "world".
        // Since "world" leads either way, the context menu test can look for it whatever limit the
        // caller passes.
        return std::vector<std::string>{"world", "word"}.size() > most ? std::vector<std::string>{"world"}
                                                                      : std::vector<std::string>{"world", "word"};
    }
    // An accepted word passes isCorrect() from then on. The checker is a member of the test
    // object, which Qt Test uses for all its test functions, so the word also stays known in the
    // functions that run later.
    void accept(std::string_view word) override { mWords.emplace_back(word); }

private:
    std::vector<std::string> mWords{"hello", "world", "the", "caf\xC3\xA9"};
};

// The words of the memo's first block that carry the wave.
QStringList wavyWords(QTextEdit& memo)
{
    QStringList words;
    const QTextBlock block = memo.document()->firstBlock();
    // A syntax highlighter puts its formats on the block's layout, not into the document's
    // character formats, so a text cursor's charFormat() would not show the wave. Each range
    // counts from the start of the block: in "hello wrold", start 6 and length 5 give "wrold".
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            words << block.text().mid(range.start, range.length);
    return words;
}

} // namespace

class SpellingDialogTest : public QObject {
    Q_OBJECT

    ScriptedInteraction mInteraction;
    PageRecord mPage;
    ListChecker mChecker;

    // The context holds plain pointers to this object's members and to personal, so these must
    // outlive the dialog; callers declare their PersonalWords before it. personal may be null.
    // Kind::Text is what lets the tests cast the result to TextDialog.
    std::unique_ptr<PropertyDialog> make(PersonalWords* personal)
    {
        DialogContext context;
        context.page = &mPage;
        context.spelling = &mChecker;
        context.personalWords = personal;
        auto dialog = makePropertyDialog(Kind::Text, mInteraction, context, nullptr);
        dialog->setFields(defaultFields(Kind::Text, mPage));
        return dialog;
    }

    // The menu's action with the text, or null.
    static QAction* action(QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return action;
        // Null serves as an answer too: the tests use it to show that an entry is absent.
        return nullptr;
    }

    // The memo's point over the first character of word.
    static QPoint pointOf(QTextEdit& memo, const QString& word)
    {
        QTextCursor cursor(memo.document());
        // One past the word's start, so the caret stands inside the word and not on its border
        // with the preceding space. In "hello wrold tset", "wrold" starts at 6 and the position is
        // 7. A word that is not in the memo gives -1 + 1 = 0, the start of the text.
        cursor.setPosition(static_cast<int>(memo.toPlainText().indexOf(word)) + 1);
        return memo.cursorRect(cursor).center();
    }

private slots:
    void misspeltWordsAreUnderlinedAsTyped()
    {
        auto dialog = make(nullptr);
        auto& text = static_cast<TextDialog&>(*dialog);
        QVERIFY(text.spelling());
        dialog->show();
        text.text()->setFocus();
        // Besides the two misspellings this types a known word, a web address and a word starting
        // with a digit. The last two are not in the checker's list either, so their missing wave
        // shows that they are skipped, not looked up.
        QTest::keyClicks(text.text(), QStringLiteral("hello wrold www.exmple.org 3rd tset"));
        // textCursor() returns a copy, but inserting through it still edits the memo's document.
        // Of the two accented words only the first is in the checker's list, so the second alone
        // joins the expected result.
        text.text()->textCursor().insertText(QString::fromUtf8(" caf\xC3\xA9 \xC3\xA9t\xC3\xA9"));
        QCOMPARE(wavyWords(*text.text()), (QStringList{"wrold", "tset", QString::fromUtf8("\xC3\xA9t\xC3\xA9")}));
        // A line typed as markup: its tags are no words.
        text.text()->setPlainText(QStringLiteral("<font color=red>hello</font> wrold"));
        // "font", "color" and "red" are unknown to the checker and would show up here if the tags
        // were checked.
        QCOMPARE(wavyWords(*text.text()), QStringList{"wrold"});
    }

    void contextMenuOffersSuggestionsAndIgnore()
    {
        auto dialog = make(nullptr);
        auto& text = static_cast<TextDialog&>(*dialog);
        dialog->show();
        text.text()->setPlainText(QStringLiteral("hello wrold tset"));
        // The test owns the returned menu. It is declared after the dialog and so is deleted
        // before it.
        std::unique_ptr<QMenu> menu(text.contextMenuAt(pointOf(*text.text(), "wrold")));
        QAction* replace = action(*menu, "world");
        QVERIFY(replace);
        QVERIFY(action(*menu, "Add to Dictionary"));
        QVERIFY(action(*menu, "Ignore"));
        replace->trigger();
        QCOMPARE(text.text()->toPlainText(), QStringLiteral("hello world tset"));
        menu.reset(text.contextMenuAt(pointOf(*text.text(), "tset")));
        action(*menu, "Ignore")->trigger();
        // "wrold" has already been replaced, so "tset" was the last marked word. Its wave has to
        // go without any edit to the text.
        QCOMPARE(wavyWords(*text.text()), QStringList{});
        // A word spelt right has no spelling entries.
        menu.reset(text.contextMenuAt(pointOf(*text.text(), "hello")));
        QVERIFY(!action(*menu, "Ignore"));
    }

    void addToDictionaryWritesThePersonalList()
    {
        QTemporaryDir folder;
        // Nothing here creates the "webloom" folder inside the temporary one, so adding the first
        // word has to.
        const std::string path = (folder.path() + "/webloom/words").toStdString();
        PersonalWords personal(path);
        auto dialog = make(&personal);
        auto& text = static_cast<TextDialog&>(*dialog);
        dialog->show();
        text.text()->setPlainText(QStringLiteral("Webloom rocks"));
        std::unique_ptr<QMenu> menu(text.contextMenuAt(pointOf(*text.text(), "Webloom")));
        action(*menu, "Add to Dictionary")->trigger();
        QCOMPARE(wavyWords(*text.text()), QStringList{"rocks"});
        // A second object on the same path sees only what reached the disk, not what the first
        // holds in memory. A false result from load() means success.
        PersonalWords again(path);
        QVERIFY(!again.load());
        QCOMPARE(again.words(), std::vector<std::string>{"Webloom"});

        // A list that cannot be written says so, and the word stays marked.
        std::ofstream((folder.path() + "/file").toStdString()) << "x";
        // "file" is an ordinary file, so no path below it can be created. This fails whatever the
        // user's rights, which a write-protected folder would not ensure.
        PersonalWords unwritable((folder.path() + "/file/words").toStdString());
        auto second = make(&unwritable);
        auto& other = static_cast<TextDialog&>(*second);
        second->show();
        other.text()->setPlainText(QStringLiteral("rocks"));
        menu.reset(other.contextMenuAt(pointOf(*other.text(), "rocks")));
        // Cleared so that the count below covers this one action.
        mInteraction.errors.clear();
        action(*menu, "Add to Dictionary")->trigger();
        QCOMPARE(mInteraction.errors.size(), 1);
        QVERIFY(mInteraction.errors.front().startsWith("The personal word list "));
        // The checker is shared with the first dialog, so the wave stays only if the failed write
        // kept "rocks" from being accepted.
        QCOMPARE(wavyWords(*other.text()), QStringList{"rocks"});
        // menu was declared before second, so at the end of the function the dialog would be
        // destroyed first and take its child menu along, and the unique_ptr would then delete it
        // again.
        menu.reset(); // the memo's child: gone before its dialog
    }
};

} // namespace webloom

// The moc file is included below because the Q_OBJECT class is defined in this source file, not in
// a header.
QTEST_MAIN(webloom::SpellingDialogTest)
#include "spellingdialog_test.moc"
