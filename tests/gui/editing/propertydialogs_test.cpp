/*
 * Drives the property and item dialogs through their real widgets and checks what they show,
 * refuse and store. make() opens a dialog for a kind on the shared page, a test then types, clicks
 * or sets fields, and pressOK() tells whether the dialog accepted. What a dialog would ask or tell
 * the user goes to the shared scripted interaction, whose answers must be queued before the action
 * that needs them and whose recorded errors and titles are compared afterwards. init() renews the
 * page and the interaction, so tests don't depend on each other, while the steps inside a longer
 * test often do. Stored objects are lists of byte lines, and several tests go from lines to fields
 * and back to show that nothing is lost.
 */
#include "scriptedinteraction.h"

#include "core/editing/propertylines.h"
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"
#include "gui/editing/anchordialog.h"
#include "gui/editing/formattedtext.h"
#include "gui/editing/formattingactions.h"
#include "gui/editing/buttongroupitemdialog.h"
#include "gui/editing/jumpdialog.h"
#include "gui/editing/labeldialog.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/listboxitemdialog.h"
#include "gui/editing/listitemdialog.h"
#include "gui/editing/pastesafetextedit.h"
#include "gui/editing/picturecontrols.h"
#include "gui/editing/picturedialog.h"
#include "gui/editing/propertydialogfactory.h"
#include "gui/editing/propertyedit.h"
#include "gui/editing/stylecontrols.h"
#include "gui/editing/textdialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QMimeData>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <functional>

using namespace webloom;

namespace {

// focusWidget() gives the child that would have the focus if the window were active, so this also
// works on a dialog that was never shown. No such child gives an empty name.
QString focusedName(QWidget& dialog)
{
    QWidget* focus = dialog.focusWidget();
    // An editable combo box keeps the focus in its line edit.
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

// Gives null when the dialog has no line edit of that name. numberChecks() uses this to find out
// whether a kind has a second number field.
LineEdit* field(QWidget& dialog, const char* name)
{
    return dialog.findChild<LineEdit*>(QString::fromLatin1(name));
}

// Every label with the control its mnemonic leads to, and every button's
// text, in the order the dialog made them.
QString controlTexts(QWidget& dialog)
{
    // A label without a buddy ends in ">" with nothing after it, as the note in the text dialog
    // does. Hidden widgets are listed too, since findChildren() does not look at visibility.
    QStringList texts;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text() + ">" + (label->buddy() ? label->buddy()->objectName() : QString());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << "[" + button->text() + "]";
    }
    return texts.join(' ');
}

// The result is set to Rejected first, so an acceptance from an earlier press can't be taken for
// this one. When a check refuses the input, the dialog doesn't accept and the result stays
// Rejected.
bool pressOK(FramedDialog& dialog)
{
    dialog.setResult(QDialog::Rejected);
    dialog.okButton()->click();
    return dialog.result() == QDialog::Accepted;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot without that ending, and init() runs again before each row.
class PropertyDialogsTest : public QObject {
    Q_OBJECT

    ScriptedInteraction mInteraction;
    // Dialogs made by make() get this page's address, so a test that changes the page after
    // opening a dialog changes what that dialog's context points to.
    PageRecord mPage;

    // Gives null for a kind without a dialog, so tests over several kinds must check. The edited
    // name is the one the name check lets pass although the page already holds it; left empty, the
    // dialog acts as for a new object. The two open pages become the targets "INDEX.htm" and
    // "page2.htm" in the anchor dialog.
    std::unique_ptr<PropertyDialog> make(Kind kind, const std::string& editedName = {})
    {
        DialogContext context;
        context.page = &mPage;
        context.editedObjectName = editedName;
        context.openPageCaptions = {"C:\\WEB\\INDEX.WBL", "page2"};
        auto dialog = makePropertyDialog(kind, mInteraction, context, nullptr);
        if (dialog)
            dialog->setFields(defaultFields(kind, mPage));
        return dialog;
    }

private slots:
    // The four objects are what other tests count on: the name "Text1" is taken, and there are
    // three labels. "top" is added before "Bottom", so a list in page order would differ from a
    // sorted one. The last name is UTF-8 for a word that begins with an accented capital, which
    // the name check rows compare with its small form.
    void init()
    {
        mInteraction = ScriptedInteraction();
        mPage = PageRecord();
        mPage.append({"!@#NFFF", "Text1"});
        mPage.append({"LABNFFF", "top"});
        mPage.append({"LABNFFF", "Bottom"});
        mPage.append({"LABNFFF", "\xC3\x84pfel"});
    }

    void captionsSizesAndFocus_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        const std::vector<std::tuple<Kind, const char*, QSize>> rows = {
            {Kind::Text, "Text Object", {424, 214}},
            {Kind::Picture, "Picture Object", {432, 222}},
            {Kind::Anchor, "Anchor / Link Object", {432, 251}},
            {Kind::Jump, "Jump Object", {432, 251}},
            {Kind::BulletList, "Bullet List Object", {425, 214}},
            {Kind::EnumeratedList, "Enumerated List Object", {425, 214}},
            {Kind::List, "List Object", {425, 214}},
            {Kind::SingleLineEdit, "Single Line Edit Object", {432, 160}},
            {Kind::MultiLineEdit, "Multiple Line Edit Object", {432, 160}},
            {Kind::ListBox, "ListBox Object", {425, 250}},
            {Kind::CheckBox, "CheckBox Object", {425, 250}},
            {Kind::RadioButton, "Radio Button Object", {425, 250}},
            {Kind::SubmitButton, "Submit Form Button Object", {317, 113}},
            {Kind::ResetButton, "Reset Form Button Object", {321, 89}},
            {Kind::Label, "Label Object", {424, 125}},
        };
        for (const auto& [kind, caption, size] : rows)
            QTest::newRow(caption) << kind << QString::fromLatin1(caption) << size;
    }

    void captionsSizesAndFocus()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        auto dialog = make(kind);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), caption);
        // The row's size is a lower bound, so a dialog may be larger where its contents need the
        // room, but not smaller.
        QVERIFY(dialog->width() >= size.width() && dialog->height() >= size.height());
        QCOMPARE(focusedName(*dialog), QStringLiteral("Edit1"));
        QCOMPARE(dialog->okButton()->size(), QSize(77, 27));
        QVERIFY(dialog->okButton()->isDefault());
        QVERIFY(dialog->helpButton());
        // The label dialog names its OK button "OK" and the other kinds name it "OKBtn". The
        // lookup by name must find the very button that okButton() returns.
        QCOMPARE(dialog->findChild<QPushButton*>(kind == Kind::Label ? "OK" : "OKBtn"), dialog->okButton());
        QVERIFY(dialog->font().bold());
        QCOMPARE(dialog->font().pixelSize(), FramedDialog::DialogFontPixels);
        dialog->show();
        // The size limits and the focus are read once the window is really on screen, because
        // showing a dialog may still lay it out and move the focus. The focus was also checked
        // before, so opening must not take it from the first field.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize()); // a fixed border
        QCOMPARE(focusedName(*dialog), QStringLiteral("Edit1"));
    }

    void labelsAndButtons_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("texts");
        // The rows use the format of controlTexts(): "&Name:>Edit1" says that Alt+N leads to
        // Edit1, and a button stands in brackets. The order is that in which the widgets were
        // made, so adding or moving a control in a dialog means changing its row here.
        const QString head = "&Name:>Edit1 Text &Height:>ComboBox1 [B] [I] [U] ";
        const QString picture = "&Picture:>Edit2 [&Browse...] &Server Location:>Edit3 [Align &Top] [Align &Middle] "
                                "[Align B&ottom] &Caption:>Edit4 ";
        const QString items = "&Items:>ListBox1 [&Edit] [&Add] [&Delete] [Delete A&ll] ";
        // "Text &Height:" keeps Alt+H; Help gives it up where that caption is.
        const QString tail = "[OK] [Cancel] [Help]";
        const QString helpTail = "[OK] [Cancel] [&Help]";
        QTest::newRow("text") << Kind::Text
                              << head + "Te&xt:>Memo1 [Bold] [Italic] [Underline] [Code] [Link] "
                                        "Lines with other markup are shown as typed and kept as they are unless "
                                        "edited.> " + tail;
        QTest::newRow("picture") << Kind::Picture
                                 << head + picture + "Te&xt for screen readers:>Edit5 [&Decorative: no text] " + tail;
        QTest::newRow("anchor") << Kind::Anchor << head + picture + "&Action:>ComboBox2 " + tail;
        QTest::newRow("jump") << Kind::Jump << head + picture + "&Jump to:>ComboBox2 " + tail;
        QTest::newRow("list") << Kind::List << head + items + tail;
        QTest::newRow("sedit") << Kind::SingleLineEdit
                               << head + "&Prompt:>Edit2 &Size:>Edit3 &Max Length:>Edit4 " + tail;
        QTest::newRow("medit") << Kind::MultiLineEdit << head + "&Prompt:>Edit2 &Rows:>Edit3 &Colums:>Edit4 " + tail;
        QTest::newRow("listbox") << Kind::ListBox << head + "&Prompt:>Edit2 &Size:>Edit3 " + items + tail;
        QTest::newRow("radio") << Kind::RadioButton << head + "&Prompt:>Edit2 [&Horizontal] [&Vertical] " + items + tail;
        QTest::newRow("submit") << Kind::SubmitButton << "&Caption:>Edit1 &Action:>Edit2 " + helpTail;
        QTest::newRow("reset") << Kind::ResetButton << "&Caption:>Edit1 " + helpTail;
        QTest::newRow("label") << Kind::Label << head + "&Caption:>Edit2 " + tail;
    }

    void labelsAndButtons()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, texts);
        // The temporary dialog is destroyed once the statement ends. The texts compared are
        // strings of their own and don't point into it.
        QCOMPARE(controlTexts(*make(kind)), texts);
    }

    void itemDialogLabels()
    {
        ListItemDialog item(QStringLiteral("Add Item"), mInteraction, nullptr);
        QCOMPARE(controlTexts(item),
                 QStringLiteral("&Caption:>Edit1 &Tabs:>ComboBox1 &Action:>Edit2 [OK] [Cancel] [&Help]"));
        // Eleven entries are the depths 0 to 10, so entry 10 is the last and reads "10".
        QCOMPARE(item.tabs()->count(), 11);
        QCOMPARE(item.tabs()->itemText(10), QStringLiteral("10"));
        ListBoxItemDialog listItem(QStringLiteral("Add Item"), nullptr);
        QCOMPARE(controlTexts(listItem), QStringLiteral("&Caption:>Edit1 [OK] [Cancel] [&Help]"));
        ButtonGroupItemDialog radioItem(QStringLiteral("Edit Item"), nullptr);
        // Here "C&hecked" takes Alt+H, so Help has no mnemonic, while the two item dialogs above
        // keep "&Help".
        QCOMPARE(controlTexts(radioItem), QStringLiteral("&Caption:>Edit1 [C&hecked] [OK] [Cancel] [Help]"));
        QCOMPARE(radioItem.windowTitle(), QStringLiteral("Edit Item"));
        QCOMPARE(focusedName(radioItem), QStringLiteral("Edit1"));
    }

    // The factory answers null for these kinds instead of an empty dialog. Callers rely on that to
    // tell that there is nothing to ask.
    void noDialogForParagraphAndRuling()
    {
        QVERIFY(!make(Kind::NewParagraph));
        QVERIFY(!make(Kind::HorizontalRuling));
        QVERIFY(!make(Kind::None));
    }

    void defaultsAsDesigned()
    {
        auto text = make(Kind::Text);
        // The page already holds "Text1", and the name offered is "Text0", which is free.
        QCOMPARE(text->name()->text(), QStringLiteral("Text0"));
        QCOMPARE(text->style()->textHeight()->currentText(), QStringLiteral("N"));
        QCOMPARE(text->style()->textHeight()->count(), 7);
        QVERIFY(!text->style()->bold()->isChecked());
        // StrongFocus lets a button be reached with Tab as well as by a click, so the style can be
        // set from the keyboard.
        QCOMPARE(text->style()->italic()->focusPolicy(), Qt::StrongFocus);
        auto sedit = make(Kind::SingleLineEdit);
        QCOMPARE(field(*sedit, "Edit3")->text(), QStringLiteral("15"));
        QCOMPARE(field(*sedit, "Edit4")->text(), QStringLiteral("15"));
        auto medit = make(Kind::MultiLineEdit);
        QCOMPARE(field(*medit, "Edit3")->text(), QStringLiteral("4"));
        QCOMPARE(field(*medit, "Edit4")->text(), QStringLiteral("15"));
        auto picture = make(Kind::Picture);
        QVERIFY(picture->findChild<QRadioButton*>("RadioButton1")->isChecked());
        auto radio = make(Kind::RadioButton);
        QVERIFY(radio->findChild<QRadioButton*>("RadioButton1")->isChecked());
        // Reading the fields of an untouched dialog must give exactly the defaults that were put
        // in, so setFields() and fields() have to cover the same members.
        QCOMPARE(radio->fields(), defaultFields(Kind::RadioButton, mPage));
    }

    // Only an empty name counts as missing; a single space passes for a text. Names are compared
    // without regard to case for ASCII letters alone: "text1" meets "Text1", but the small
    // accented letter is a different name from the capital one. Labels and other objects share
    // their names, so a text can't be called like a label. An object may keep its own name, even
    // in another case, but with "List0" being edited "Text1" still belongs to someone else.
    void nameCheck_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << Kind::Text << "" << "" << "Name property must be filled out!";
        QTest::newRow("one space") << Kind::Text << " " << "" << "";
        QTest::newRow("other case") << Kind::Picture << "text1" << "" << "Object named text1 already exists!";
        QTest::newRow("label") << Kind::Label << "TOP" << "" << "Label named TOP already exists!";
        QTest::newRow("accented case") << Kind::Text << QString::fromUtf8("\xC3\xA4pfel") << "" << "";
        QTest::newRow("accented same") << Kind::Text << QString::fromUtf8("\xC3\x84pfel") << ""
                                       << QString::fromUtf8("Object named \xC3\x84pfel already exists!");
        QTest::newRow("own name") << Kind::Text << "Text1" << "Text1" << "";
        QTest::newRow("own name recased") << Kind::Text << "TEXT1" << "text1" << "";
        QTest::newRow("another's name") << Kind::List << "Text1" << "List0" << "Object named Text1 already exists!";
    }

    void nameCheck()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QString, edited);
        QFETCH(QString, error);
        auto dialog = make(kind, edited.toStdString());
        dialog->name()->setText(name);
        field(*dialog, "Edit1")->setFocus(); // moved away below when the check fails
        // The focus goes to the height box so that a refusal has to bring it back. Without this
        // step Edit1 would hold the focus anyway and the check below would prove nothing.
        dialog->style()->textHeight()->setFocus();
        const bool accepted = pressOK(*dialog);
        QCOMPARE(accepted, error.isEmpty());
        // A refusal gives exactly one message, and an accepted name gives none.
        QCOMPARE(mInteraction.errors, error.isEmpty() ? QStringList() : QStringList{error});
        if (!accepted) {
            QCOMPARE(focusedName(*dialog), QStringLiteral("Edit1"));
            QCOMPARE(dialog->name()->text(), name); // everything typed stays
        }
    }

    // "Text1" is taken on the shared page but not on the empty one in this context, and the name
    // check looks only at the context's page.
    void sameNameOnAnotherPageIsAccepted()
    {
        PageRecord other;
        DialogContext context;
        context.page = &other;
        auto dialog = makePropertyDialog(Kind::Text, mInteraction, context, nullptr);
        dialog->name()->setText(QStringLiteral("Text1"));
        QVERIFY(pressOK(*dialog));
    }

    // Leading blanks are allowed, so "   12" counts as 12. Empty text, a trailing letter, a
    // negative number and 40000 are refused, all with the message about the lower limit. That
    // limit is 0 for the edit kinds and 1 for the list box. When both numbers are wrong, as in the
    // "medit rows" row, only the first is reported and gets the focus.
    void numberChecks_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("focus");
        const QString size0 = "Size property must be greater, or equal 0!";
        const QString size1 = "Size property must be greater, or equal 1!";
        QTest::newRow("sedit 0") << Kind::SingleLineEdit << "0" << "0" << "" << "";
        QTest::newRow("sedit spaces") << Kind::SingleLineEdit << "   12" << "  3" << "" << "";
        QTest::newRow("sedit -1") << Kind::SingleLineEdit << "-1" << "5" << size0 << "Edit3";
        QTest::newRow("sedit empty") << Kind::SingleLineEdit << "" << "5" << size0 << "Edit3";
        QTest::newRow("sedit 12a") << Kind::SingleLineEdit << "12a" << "5" << size0 << "Edit3";
        QTest::newRow("sedit 40000") << Kind::SingleLineEdit << "40000" << "5" << size0 << "Edit3";
        QTest::newRow("sedit max") << Kind::SingleLineEdit << "5" << "x"
                                   << "Maximum length property must be greater, or equal 0!" << "Edit4";
        QTest::newRow("medit rows") << Kind::MultiLineEdit << "-1" << "-1"
                                    << "Rows property must be greater, or equal 0!" << "Edit3";
        QTest::newRow("medit colums") << Kind::MultiLineEdit << "1" << ""
                                      << "Colums property must be greater, or equal 0!" << "Edit4";
        QTest::newRow("listbox 0") << Kind::ListBox << "0" << "" << size1 << "Edit3";
        QTest::newRow("listbox -1") << Kind::ListBox << "-1" << "" << size1 << "Edit3";
        QTest::newRow("listbox empty") << Kind::ListBox << "" << "" << size1 << "Edit3";
        QTest::newRow("listbox 12a") << Kind::ListBox << "12a" << "" << size1 << "Edit3";
        QTest::newRow("listbox spaces") << Kind::ListBox << "  1" << "" << "" << "";
    }

    void numberChecks()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, error);
        QFETCH(QString, focus);
        auto dialog = make(kind);
        // With the name empty, OK fails in each row, and the message tells how far the checks got.
        // A good number leads to the complaint about the name, while a bad one must be reported
        // alone, before the name is looked at.
        dialog->name()->clear(); // the name check comes last
        field(*dialog, "Edit3")->setText(first);
        // The list box dialog has no Edit4, so its rows leave the second value unused.
        if (LineEdit* secondField = field(*dialog, "Edit4"))
            secondField->setText(second);
        QVERIFY(!pressOK(*dialog));
        if (error.isEmpty()) {
            QCOMPARE(mInteraction.errors, QStringList{"Name property must be filled out!"});
            QCOMPARE(focusedName(*dialog), QStringLiteral("Edit1"));
            // The number is kept as typed, not normalised: "   12" passes the check and still
            // comes back with its three blanks.
            QCOMPARE(dialog->fields().number1, first.toStdString());
        } else {
            QCOMPARE(mInteraction.errors, QStringList{error});
            QCOMPARE(focusedName(*dialog), focus);
        }
    }

    // Both ends of the range count as valid. The box is editable, so numbers that are not in its
    // list, and no number at all, can reach the check.
    void tabsCheck_data()
    {
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("10") << "10" << true;
        QTest::newRow("11") << "11" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("empty") << "" << false;
    }

    void tabsCheck()
    {
        QFETCH(QString, tabs);
        QFETCH(bool, accepted);
        ListItemDialog dialog(QStringLiteral("Add Item"), mInteraction, nullptr);
        QCOMPARE(dialog.tabs()->currentText(), QStringLiteral("0"));
        QCOMPARE(focusedName(dialog), QStringLiteral("Edit1"));
        dialog.tabs()->setEditText(tabs);
        QCOMPARE(pressOK(dialog), accepted);
        // The focus starts in Edit1, so finding it in the combo box shows that the refusal moved
        // it to the field at fault.
        if (!accepted) {
            QCOMPARE(mInteraction.errors, QStringList{"Value of Tabs property must be between 0 and 10!"});
            QCOMPARE(focusedName(dialog), QStringLiteral("ComboBox1"));
        }
    }

    // An item's nesting is stored as leading spaces in its text, one for each tab. " Old"
    // therefore opens as the caption "Old" with 1 tab. On the way back the blanks typed before the
    // caption are dropped and the tabs are put in front: "   Home" with 2 tabs becomes "  Home",
    // with two spaces and not five.
    void bulletItemOfTwoTabsAndHome()
    {
        ListItemDialog dialog(QStringLiteral("Edit Item"), mInteraction, nullptr);
        dialog.setItem({" Old", "a.htm"});
        QCOMPARE(dialog.caption()->text(), QStringLiteral("Old"));
        QCOMPARE(dialog.tabs()->currentText(), QStringLiteral("1"));
        QCOMPARE(dialog.action()->text(), QStringLiteral("a.htm"));
        dialog.caption()->setText(QStringLiteral("   Home"));
        dialog.tabs()->setEditText(QStringLiteral("2"));
        QVERIFY(pressOK(dialog));
        QCOMPARE(dialog.item(), (ObjectItem{"  Home", "a.htm"}));
    }

    void longItemCaptionsStayWholeAndLinesWithinTheLimit()
    {
        // A caption beyond the typing limit, from a page file made elsewhere,
        // survives the item dialog unchanged.
        const std::string wide(250, 'w');
        ListItemDialog dialog(QStringLiteral("Edit Item"), mInteraction, nullptr);
        dialog.setItem({" " + wide, ""});
        // One space and 250 letters make 251 bytes, which is under the 255 of a line, so nothing
        // has to be cut.
        QVERIFY(pressOK(dialog));
        QCOMPARE(dialog.item().text, " " + wide);

        // Ten nesting spaces and 240 two-byte letters still make one line of
        // at most 255 bytes, cut between letters.
        ListItemDialog deep(QStringLiteral("Add Item"), mInteraction, nullptr);
        deep.setItem({});
        deep.caption()->setText(QString(300, QChar(0xE9)));
        QCOMPARE(deep.caption()->text().size(), ListItemDialog::MaxCaptionLength);
        deep.tabs()->setEditText(QStringLiteral("10"));
        QVERIFY(pressOK(deep));
        const std::string entry = deep.item().text;
        // The ten spaces leave 245 bytes, and each letter takes two in UTF-8. 122 letters fill 244
        // of them, for 254 in all; one more would reach 256, and half a letter may not be stored.
        // The line therefore ends one byte short of the limit.
        QCOMPARE(entry.size(), std::size_t(254));
        QCOMPARE(entry.substr(0, 10), std::string(10, ' '));
        QCOMPARE(QString::fromStdString(entry.substr(10)), QString(122, QChar(0xE9)));
    }

    void textMemoReadsDisplayedLines()
    {
        auto dialog = make(Kind::Text);
        // The factory returns the base class, and for this kind the object behind it is a
        // TextDialog. The static cast relies on that and checks nothing, so the kind and the class
        // named here must stay together.
        auto& text = static_cast<TextDialog&>(*dialog);
        QCOMPARE(text.text()->width(), TextDialog::MemoWidth);
        QVERIFY(text.fields().text.empty());

        ObjectFields fields = text.fields();
        // The empty line in the middle and the blanks before "third" are part of the text and must
        // come back as they were.
        fields.text = {"first line", "", "  third"};
        text.setFields(fields);
        QCOMPARE(text.fields().text, fields.text);

        // A typed line wider than the memo comes back as several lines.
        QString longLine;
        for (int i = 0; i < 40; ++i)
            longLine += QStringLiteral("word%1 ").arg(i);
        // The text is about 270 characters without a line break, so it can only become several
        // lines through the memo's wrapping. Joined without a separator, the lines must give the
        // text again, which means that the blank at a wrap stays in one of the two lines.
        text.text()->setPlainText(longLine.trimmed());
        const Lines lines = text.fields().text;
        QVERIFY(lines.size() > 1);
        std::string joined;
        for (const std::string& line : lines)
            joined += line;
        QCOMPARE(QString::fromStdString(joined), longLine.trimmed());
        QCOMPARE(lines.size(), static_cast<std::size_t>(text.displayedLines().size()));
    }

    void textMemoEditsInlineRuns()
    {
        auto dialog = make(Kind::Text);
        auto& text = static_cast<TextDialog&>(*dialog);
        QTextEdit& memo = *text.text();
        ObjectFields fields = text.fields();
        // The four lines are four cases: markup the memo can show as formatting, markup outside
        // that set, bare "<" and "&" that are plain text, and a byte that is not valid UTF-8. The
        // first is shown without its tags, the second with them.
        fields.text = {"a <b>bold</b> word and <a href=\"x.htm\">link</a>", "<span>raw</span> &nbsp;", "a < b & c",
                       "caf\xE9"};
        text.setFields(fields);
        // Shown as the page shows it; the line outside the set as typed, with a note.
        QCOMPARE(memo.toPlainText(), QStringLiteral("a bold word and link\n<span>raw</span> &nbsp;\na < b & c\ncaf\u00e9"));
        QVERIFY(!text.rawNote()->isHidden());
        auto formatAt = [&](int position) {
            // QTextCursor::charFormat() describes the character before the cursor, hence the step
            // past the wanted position. For position 3, the "o" of "bold", the cursor stands at 4.
            QTextCursor cursor(memo.document());
            cursor.setPosition(position + 1);
            return cursor.charFormat();
        };
        QCOMPARE(int(formattedtext::styleOf(formatAt(3))), int(StyleBold));
        QCOMPARE(formatAt(3).fontWeight(), int(QFont::Bold));
        QCOMPARE(formattedtext::linkOf(formatAt(17)), QStringLiteral("x.htm"));
        QVERIFY(formatAt(17).fontUnderline());
        // Reading back must not rewrite lines nobody edited. Otherwise the bare "<" in the third
        // line would already come back escaped, just from opening the dialog and pressing OK.
        QCOMPARE(text.fields().text, fields.text); // untouched: the same bytes

        // Ctrl+B, Ctrl+I, Ctrl+U and Code on a selection; typing "<" and "&".
        dialog->show();
        memo.setFocus();
        // Positions count the characters shown, not those stored: in "a bold word and link" the
        // words begin at 0, 2, 7, 12 and 16. Formatting adds no characters to the memo, so these
        // numbers hold for the whole test as long as the first line gets no typing.
        auto select = [&](int from, int to) {
            QTextCursor cursor(memo.document());
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            memo.setTextCursor(cursor);
        };
        select(7, 11); // "word"
        QTest::keyClick(&memo, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_I, Qt::ControlModifier);
        // The commands toggle. "bold" was bold already, so Ctrl+B takes that away and Ctrl+U
        // leaves it only underlined, whereas "word" had no style and gained two.
        select(2, 6); // "bold" loses its bold again
        QTest::keyClick(&memo, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_U, Qt::ControlModifier);
        select(0, 1);
        text.formatting()->code()->trigger();
        QTextCursor end(memo.document()->findBlockByNumber(2));
        end.movePosition(QTextCursor::EndOfBlock);
        memo.setTextCursor(end);
        QTest::keyClicks(&memo, QStringLiteral(" <x> & y"));
        Lines edited = text.fields().text;
        QCOMPARE(edited.size(), std::size_t(4));
        QCOMPARE(edited[0], std::string("<code>a</code> <u>bold</u> <b><i>word</i></b> and <a href=\"x.htm\">link</a>"));
        QCOMPARE(edited[1], fields.text[1]); // not edited: byte for byte
        // Typing in a line makes the dialog write the whole line anew, so the "<" and "&" that
        // were there before are escaped along with the new ones.
        QCOMPARE(edited[2], std::string("a &lt; b &amp; c &lt;x&gt; &amp; y"));
        QCOMPARE(edited[3], fields.text[3]);

        // Ctrl+K asks for the address with the Anchor's and the Jump's choices.
        select(16, 20); // "link": its present address is offered
        // The answer is queued before the key is pressed, because the address dialog opens and is
        // answered within the key click. The five choices are the two open pages and the three
        // labels, the labels with "#" in front.
        mInteraction.dialogAnswers.push_back([](QDialog& asked) {
            auto* address = asked.findChild<QComboBox*>(QStringLiteral("Address"));
            QStringList items;
            for (int i = 0; i < address->count(); ++i)
                items << address->itemText(i);
            // A wrong offer is answered as cancelled. The link then still leads to "x.htm", and
            // the comparison with "#Bottom" below fails. QVERIFY can't be used here, since it
            // returns without a value and this function has to give a result.
            if (address->currentText() != QStringLiteral("x.htm") || items.size() != 5 ||
                !items.contains(QStringLiteral("#Bottom")) || !items.contains(QStringLiteral("#top")))
                return int(QDialog::Rejected);
            address->setEditText(QStringLiteral("#Bottom"));
            return int(QDialog::Accepted);
        });
        QTest::keyClick(&memo, Qt::Key_K, Qt::ControlModifier);
        // A script is refused with a message, and the words stay as they were.
        select(12, 15); // "and"
        mInteraction.dialogAnswers.push_back([](QDialog& asked) {
            asked.findChild<QComboBox*>(QStringLiteral("Address"))->setEditText(QStringLiteral(" javascript:x()"));
            // OK is pressed for real and its outcome handed on, so a dialog that refuses the
            // address counts as rejected. The blank before the scheme is there so that the check
            // can't be met only at the very start of the text.
            return pressOK(static_cast<FramedDialog&>(asked)) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        QTest::keyClick(&memo, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(mInteraction.errors, QStringList{QStringLiteral("A link in a text may not lead to a script.")});
        // An answer left in the queue would mean that one of the two key presses opened no dialog.
        QVERIFY(mInteraction.allAnswered());
        QCOMPARE(text.fields().text[0],
                 std::string("<code>a</code> <u>bold</u> <b><i>word</i></b> and <a href=\"#Bottom\">link</a>"));

        // An empty address takes the link away.
        select(16, 20);
        // Accepting an empty address differs from cancelling: the link goes and its word stays as
        // plain text. This time the command is triggered through its action and not with Ctrl+K.
        mInteraction.dialogAnswers.push_back([](QDialog& asked) {
            asked.findChild<QComboBox*>(QStringLiteral("Address"))->setEditText(QString());
            return int(QDialog::Accepted);
        });
        text.formatting()->link()->trigger();
        QCOMPARE(text.fields().text[0], std::string("<code>a</code> <u>bold</u> <b><i>word</i></b> and link"));

        // The commands are in the memo's context menu and each is a Tab stop.
        std::unique_ptr<QMenu> menu(text.contextMenu());
        for (QAction* command : {text.formatting()->bold(), text.formatting()->italic(), text.formatting()->underline(),
                                 text.formatting()->code(), text.formatting()->link()}) {
            QVERIFY(menu->actions().contains(command));
            // The buttons are found by the action's object name followed by "Button", so renaming
            // an action means renaming its button too.
            auto* button = dialog->findChild<QToolButton*>(command->objectName() + QStringLiteral("Button"));
            QVERIFY(button);
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        }
        // An edited raw line is what was typed.
        QTextCursor raw(memo.document()->findBlockByNumber(1));
        raw.movePosition(QTextCursor::EndOfBlock);
        memo.setTextCursor(raw);
        QTest::keyClicks(&memo, QStringLiteral("!"));
        // Once edited, the line is no longer kept as raw markup but taken as the characters on
        // screen. Its tags and "&nbsp;" are therefore escaped, and a page will show them
        // literally.
        QCOMPARE(text.fields().text[1], std::string("&lt;span&gt;raw&lt;/span&gt; &amp;nbsp;!"));
    }

    void textMemoShowsTheStyleTheButtonsSay()
    {
        auto dialog = make(Kind::Text);
        auto& text = static_cast<TextDialog&>(*dialog);
        StyleControls& style = *text.style();
        // Reads the memo's own font as three places for bold, italic and underline, with "-" where
        // one is off. What counts is the face the text is shown in, not the state of the buttons.
        const auto shown = [&text] {
            const QFont font = text.text()->font();
            return QString("%1%2%3").arg(font.bold() ? "B" : "-", font.italic() ? "I" : "-",
                                         font.underline() ? "U" : "-");
        };
        QCOMPARE(shown(), QStringLiteral("---"));
        // Space toggles the button Tab has reached.
        style.bold()->setFocus();
        QTest::keyClick(style.bold(), Qt::Key_Space);
        QCOMPARE(shown(), QStringLiteral("B--"));
        QTest::mouseClick(style.italic(), Qt::LeftButton);
        QTest::mouseClick(style.underline(), Qt::LeftButton);
        QCOMPARE(shown(), QStringLiteral("BIU"));
        QTest::mouseClick(style.bold(), Qt::LeftButton);
        QCOMPARE(shown(), QStringLiteral("-IU"));

        // An object's own style shows as the dialog opens on it.
        ObjectFields fields = defaultFields(Kind::Text, mPage);
        fields.bold = true;
        // Setting fields replaces the style as a whole: italic and underline were on, the new
        // fields have them off, and only bold remains.
        text.setFields(fields);
        QCOMPARE(shown(), QStringLiteral("B--"));
        // The memo's size and face stay the dialog's.
        QCOMPARE(text.text()->font().pixelSize(), FramedDialog::DialogFontPixels);
        QCOMPARE(text.text()->font().family(), dialog->font().family());

        // The lines read back are the lines shown in the new face.
        text.text()->setPlainText(QStringLiteral("wide ").repeated(60).trimmed());
        QCOMPARE(qsizetype(text.fields().text.size()), text.displayedLines().size());
    }

    // Trailing empty lines are where a line and a line break are easily mixed up. A text of one
    // empty line must come back as that one line, while a memo that was given no text gives no
    // lines, as textMemoReadsDisplayedLines() checks.
    void textMemoHasNoBreakAfterTheLastLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one line") << QStringList{"only"};
        QTest::newRow("ends in an empty line") << QStringList{"first", ""};
        QTest::newRow("only an empty line") << QStringList{""};
        QTest::newRow("two empty lines") << QStringList{"", ""};
        QTest::newRow("wider than the memo")
            << QStringList{QStringLiteral("wide ").repeated(50).trimmed(), QStringLiteral("next")};
    }

    void textMemoHasNoBreakAfterTheLastLine()
    {
        QFETCH(QStringList, lines);
        Lines original;
        for (const QString& line : lines)
            original.push_back(line.toStdString());
        auto dialog = make(Kind::Text, "Text1");
        auto& text = static_cast<TextDialog&>(*dialog);
        ObjectFields fields = text.fields();
        fields.text = original;
        text.setFields(fields);
        // The memo has a break between lines but none after the last, so n lines make n-1 breaks.
        // One more would put the cursor of Ctrl+End on a line that the object doesn't have.
        QCOMPARE(text.text()->toPlainText(), lines.join(QLatin1Char('\n')));
        // This also holds for the row wider than the memo: a stored line that is merely shown
        // wrapped stays one line as long as nobody edits it.
        QCOMPARE(text.fields().text, original); // untouched: the same lines

        // Ctrl+End, Enter and typing adds exactly one line after the last.
        dialog->show();
        text.text()->setFocus();
        QTest::keyClick(text.text(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(text.text(), Qt::Key_Return);
        QTest::keyClicks(text.text(), QStringLiteral("added"));
        const Lines edited = text.fields().text;
        // Only the last two lines are compared, because a wide line before them may come back as
        // several after the edit. For the row with one empty line the result is that empty line
        // and "added".
        QVERIFY(edited.size() >= 2);
        QCOMPARE(edited.back(), std::string("added"));
        QCOMPARE(edited[edited.size() - 2], original.back());
    }

    void untouchedDialogsGiveBackTheSameLines_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("hexLines");
        auto row = [](const char* label, Kind kind, const Lines& lines) {
            // The bytes travel through the test table as hex, since a lone byte such as \xE9 would
            // not survive being turned into a QString as UTF-8.
            QStringList hex;
            for (const std::string& line : lines)
                hex << QString::fromLatin1(QByteArray::fromStdString(line).toHex());
            QTest::newRow(label) << kind << hex;
        };
        // Windows-1252 bytes (not UTF-8) must survive a dialog untouched.
        row("text", Kind::Text, {"!@#3TFT", "Caf\xE9", "na\xEFve line", "second"});
        row("picture", Kind::Picture, {"!#$NFTFB", "Pic", "C:\\PICS\\\xC9T\xC9.GIF", "\xE9t\xE9.gif", "  Caption \xE9"});
        // The picture's sixth and seventh lines are optional. The row above has neither, this one
        // ends with the text for screen readers, and the next keeps that line empty because the
        // "T" for a decorative picture must stay in seventh place. An untouched dialog may neither
        // add nor drop them.
        row("described picture", Kind::Picture, {"!#$NFFFT", "Pic", "door.png", "door.png", "", " A red d\xF6or"});
        row("decorative picture", Kind::Picture, {"!#$NFFFT", "Pic", "rule.png", "rule.png", "", "", "T"});
        row("anchor", Kind::Anchor, {"$%^1FFFM", "A", "", "", "caf\xE9.htm", "Link"});
        row("jump", Kind::Jump, {"^$#NFFFT", "J", "", "", "top", "Go"});
        row("bullet", Kind::BulletList, {"*%&NFFF", "B", "Home", "index.htm", "  \xC9t\xE9", ""});
        row("sedit", Kind::SingleLineEdit, {")(%NFFF", "S", "Name:", "20", "$10"});
        row("listbox", Kind::ListBox, {"$(!NFFF", "L", "Pick:", "3", "Caf\xE9", " two"});
        row("radio", Kind::RadioButton, {"%!~NTTTV", "R", "Choose:", "one", "T", "tw\xF6", "F"});
        row("submit", Kind::SubmitButton, {"`~)", "SubmitBtn4", "Send", "/cgi-bin/\xE9"});
        row("reset", Kind::ResetButton, {"`~(", "ResetBtn0", "Clear"});
        row("label", Kind::Label, {"LAB6FFT", "top", "Top of the page"});
    }

    void untouchedDialogsGiveBackTheSameLines()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, hexLines);
        Lines lines;
        for (const QString& hex : hexLines)
            lines.push_back(QByteArray::fromHex(hex.toLatin1()).toStdString());
        auto dialog = make(kind, lines[1]);
        dialog->setFields(fieldsFromLines(kind, lines));
        QVERIFY(pressOK(*dialog));
        QCOMPARE(buildLines(kind, dialog->fields()), lines);
    }

    void unknownHeadingChoosesNoEntryAndIsKept()
    {
        auto dialog = make(Kind::Text, "Text1");
        // After the three characters that mark the kind, the first line holds the height and then
        // T or F for bold, italic and underline. "9" is not among the box's entries, so nothing is
        // selected, and the dialog must still give the "9" back when no other height is chosen.
        dialog->setFields(fieldsFromLines(Kind::Text, {"!@#9TTF", "Text1"}));
        QCOMPARE(dialog->style()->textHeight()->currentIndex(), -1);
        QVERIFY(dialog->style()->bold()->isChecked());
        QVERIFY(!dialog->style()->underline()->isChecked());
        QCOMPARE(buildLines(Kind::Text, dialog->fields())[0], std::string("!@#9TTF"));
        // Choosing entry 2 replaces the unknown height, and the underline turns the last F into T.
        // Bold and italic are left alone, so "!@#9TTF" becomes "!@#2TTT".
        dialog->style()->textHeight()->setCurrentIndex(2);
        dialog->style()->underline()->setChecked(true);
        QCOMPARE(buildLines(Kind::Text, dialog->fields())[0], std::string("!@#2TTT"));
    }

    void browseFillsBothFields()
    {
        auto dialog = make(Kind::Picture);
        PictureControls& picture = *dialog->findChild<PictureControls*>();
        // The answers are used in order, one for each press of the button, and the empty one
        // stands for a cancelled file dialog. The server location is the last part of the path in
        // lower case, and both "/" and "\\" count as separators, so both paths give "logo.gif".
        mInteraction.openAnswers = {QStringLiteral("/home/Ann/Pics/Logo.GIF"), QStringLiteral("C:\\PICS\\Logo.GIF"),
                                    std::nullopt};
        picture.browseButton()->click();
        QCOMPARE(picture.picturePath()->text(), QStringLiteral("/home/Ann/Pics/Logo.GIF"));
        QCOMPARE(picture.serverLocation()->text(), QStringLiteral("logo.gif"));
        picture.browseButton()->click();
        QCOMPARE(picture.serverLocation()->text(), QStringLiteral("logo.gif"));
        QCOMPARE(picture.picturePath()->text(), QStringLiteral("C:\\PICS\\Logo.GIF"));
        picture.browseButton()->click(); // cancelled: nothing changes
        QCOMPARE(picture.picturePath()->text(), QStringLiteral("C:\\PICS\\Logo.GIF"));
        // The cancelled request is counted too: it was asked, only its answer changed nothing.
        QCOMPARE(mInteraction.openRequests.size(), std::size_t(3));
        QCOMPARE(mInteraction.openRequests[0].filter,
                 QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.webp *.svg)|*.png;*.jpg;*.jpeg;*.gif;*.webp;*.svg|"
                                "All files(*.*)|*.*"));
        QCOMPARE(mInteraction.openRequests[0].defaultExtension, QStringLiteral("png"));
        QCOMPARE(dialog->fields().serverLocation, std::string("logo.gif"));
    }

    void pictureTextForScreenReadersOrNone()
    {
        auto dialog = make(Kind::Picture);
        auto& picture = static_cast<PictureDialog&>(*dialog);
        QCOMPARE(picture.screenText()->accessibleName(), QStringLiteral("Text for screen readers"));
        QVERIFY(!picture.decorative()->isChecked());
        picture.screenText()->setText(QStringLiteral("A red door"));
        QCOMPARE(dialog->fields().screenText, std::string("A red door"));
        QVERIFY(!dialog->fields().decorative);

        // A picture that says nothing has no text, and gets it back when it
        // says something after all.
        picture.decorative()->setChecked(true);
        QVERIFY(!picture.screenText()->isEnabled());
        QVERIFY(dialog->fields().decorative);
        QCOMPARE(dialog->fields().screenText, std::string());
        picture.decorative()->setChecked(false);
        QVERIFY(picture.screenText()->isEnabled());
        QCOMPARE(dialog->fields().screenText, std::string("A red door"));

        dialog->setFields(fieldsFromLines(Kind::Picture, {"!#$NFFFT", "P", "a.gif", "a.gif", "", "", "T"}));
        QVERIFY(picture.decorative()->isChecked());
        QVERIFY(!picture.screenText()->isEnabled());
        // The same dialog is now filled from a picture without the optional lines. The tick and
        // the earlier text must not carry over from the fields set before.
        dialog->setFields(fieldsFromLines(Kind::Picture, {"!#$NFFFT", "P", "a.gif", "a.gif", ""}));
        QVERIFY(!picture.decorative()->isChecked());
        QVERIFY(picture.screenText()->isEnabled());
        QCOMPARE(picture.screenText()->text(), QString());
    }

    void anchorTargetsOfTheOpenPages()
    {
        auto dialog = make(Kind::Anchor);
        QComboBox* action = static_cast<AnchorDialog&>(*dialog).target();
        QVERIFY(action->isEditable());
        // The targets come from the captions of the open pages: the folder and the extension are
        // dropped and ".htm" is added. "C:\\WEB\\INDEX.WBL" becomes "INDEX.htm", and "page2",
        // which has neither, becomes "page2.htm".
        QCOMPARE(action->count(), 2);
        QCOMPARE(action->itemText(0), QStringLiteral("INDEX.htm"));
        QCOMPARE(action->itemText(1), QStringLiteral("page2.htm"));
        // The list has entries, yet none is chosen beforehand, so a new anchor has no target until
        // the user gives one.
        QCOMPARE(dialog->fields().target, std::string());
        action->setCurrentIndex(1);
        QCOMPARE(dialog->fields().target, std::string("page2.htm"));
        action->setEditText(QStringLiteral("http://example.org/"));
        QCOMPARE(dialog->fields().target, std::string("http://example.org/"));

        // Typed text is not completed from the list.
        dialog->show();
        dialog->activateWindow();
        // The typing below needs an active window to behave as it does for a user. With completion
        // in the line, the single "p" would have grown into "page2.htm" and been stored so.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        action->setEditText(QString());
        action->setFocus();
        QTest::keyClicks(action->lineEdit(), QStringLiteral("p"));
        QCOMPARE(dialog->fields().target, std::string("p"));
    }

    void jumpTargetsAreTheSortedLabels()
    {
        auto dialog = make(Kind::Jump, "Jump0");
        QComboBox* target = static_cast<JumpDialog&>(*dialog).targetLabel();
        QVERIFY(!target->isEditable());
        // The page holds the labels as "top", "Bottom" and the accented one, so "Bottom" in first
        // place shows that the list is sorted.
        QCOMPARE(target->count(), 3);
        QCOMPARE(target->itemText(0), QStringLiteral("Bottom"));
        QCOMPARE(target->itemText(1), QStringLiteral("top"));
        QCOMPARE(target->currentIndex(), -1);

        dialog->setFields(fieldsFromLines(Kind::Jump, {"^$#NFFFT", "Jump0", "", "", "top", "Up"}));
        QCOMPARE(target->currentText(), QStringLiteral("top"));
        // Exact match only: a renamed label leaves no target, stored empty.
        dialog->setFields(fieldsFromLines(Kind::Jump, {"^$#NFFFT", "Jump0", "", "", "TOP", "Up"}));
        QCOMPARE(target->currentIndex(), -1);
        QCOMPARE(buildLines(Kind::Jump, dialog->fields())[4], std::string());
    }

    void noLabelsGiveAnEmptyJumpList()
    {
        PageRecord empty;
        DialogContext context;
        context.page = &empty;
        auto dialog = makePropertyDialog(Kind::Jump, mInteraction, context, nullptr);
        QCOMPARE(static_cast<JumpDialog&>(*dialog).targetLabel()->count(), 0);
    }

    // In the submit dialog Edit1 is the caption, not the name, and the name can't be edited. That
    // is why "Text1", though taken on the page, passes without a message and is stored as before.
    // Blanks before the caption are dropped: "  Send" becomes "Send".
    void submitAndResetCheckNothingAndKeepTheirName()
    {
        auto submit = make(Kind::SubmitButton);
        submit->setFields(fieldsFromLines(Kind::SubmitButton, {"`~)", "Text1", "Go", "/x"}));
        QCOMPARE(focusedName(*submit), QStringLiteral("Edit1"));
        field(*submit, "Edit1")->setText(QStringLiteral("  Send"));
        QVERIFY(pressOK(*submit));
        QCOMPARE(buildLines(Kind::SubmitButton, submit->fields()), (Lines{"`~)", "Text1", "Send", "/x"}));
        auto reset = make(Kind::ResetButton);
        QVERIFY(pressOK(*reset));
        QVERIFY(mInteraction.errors.isEmpty());
    }

    void labelNameCheckedAsStoredWithoutBlanks()
    {
        // "  top" would be stored as "top", which a label of the page holds.
        auto dialog = make(Kind::Label);
        dialog->name()->setText(QStringLiteral("  top"));
        QVERIFY(!pressOK(*dialog));
        // The message quotes the name as typed: one of the three blanks belongs to the sentence
        // and two to the name. The comparison uses the name without them.
        QCOMPARE(mInteraction.errors.last(), QStringLiteral("Label named   top already exists!"));
        dialog->name()->setText(QStringLiteral("  middle"));
        QVERIFY(pressOK(*dialog));
        QCOMPARE(buildLines(Kind::Label, dialog->fields())[1], std::string("middle"));
    }

    void placingAsksTheKindsDialogWithDefaults()
    {
        QString offeredName;
        // The answer runs while askNewObjectLines() waits for its dialog, so the offered name has
        // to be copied out; the dialog is no longer at hand after the call.
        mInteraction.dialogAnswers.push_back([&offeredName](QDialog& d) {
            auto& dialog = dynamic_cast<PropertyDialog&>(d);
            offeredName = dialog.name()->text();
            field(dialog, "Edit2")->setText(QStringLiteral("  Name: "));
            dialog.okButton()->click();
            return dialog.result();
        });
        const std::optional<Lines> lines = askNewObjectLines(Kind::SingleLineEdit, mPage, mInteraction, {}, nullptr);
        QVERIFY(lines);
        // The lines are the kind and style, the name, the prompt, the size and the greatest
        // length. The prompt loses its leading blanks but keeps the one at its end, so "  Name: "
        // is stored as "Name: ".
        QCOMPARE(*lines, (Lines{")(%NFFF", "SEdit0", "Name: ", "15", "15"}));
        QCOMPARE(mInteraction.dialogTitles, QStringList{"Single Line Edit Object"});
        QCOMPARE(offeredName, QStringLiteral("SEdit0"));

        // Cancelled: nothing; a name in use is refused even when the main
        // window still holds an edited object's name.
        DialogContext stale;
        // A name left over from an earlier edit would let "Text1" pass as the object's own. A new
        // object has no name of its own, so askNewObjectLines() must not use the one in the
        // context. The answer then gives up with Rejected, and no lines come back.
        stale.editedObjectName = "Text1";
        mInteraction.dialogAnswers.push_back([](QDialog& d) {
            auto& dialog = dynamic_cast<PropertyDialog&>(d);
            dialog.name()->setText(QStringLiteral("Text1"));
            dialog.okButton()->click();
            return int(QDialog::Rejected);
        });
        QVERIFY(!askNewObjectLines(Kind::Text, mPage, mInteraction, stale, nullptr));
        QCOMPARE(mInteraction.errors, QStringList{"Object named Text1 already exists!"});
    }

    void placingParagraphsAndRulingsOpensNoDialog()
    {
        // These kinds have nothing to ask, so the lines are made from the defaults at once: the
        // marker of the kind and a numbered name. The result must hold a value, since an empty one
        // would mean a cancelled dialog.
        QCOMPARE(*askNewObjectLines(Kind::NewParagraph, mPage, mInteraction, {}, nullptr), (Lines{"#*%", "Paragrpah0"}));
        QCOMPARE(*askNewObjectLines(Kind::HorizontalRuling, mPage, mInteraction, {}, nullptr),
                 (Lines{"#*(", "HRuling0"}));
        QVERIFY(mInteraction.dialogTitles.isEmpty());
    }

    void editingKeepsOwnNameAndSetsTheDragGuard()
    {
        bool guard = false;
        // The context names no edited object although the page holds "Text1". The name the check
        // lets pass must therefore be taken from the lines handed to askEditedObjectLines().
        DialogContext context;
        context.page = &mPage;
        context.dragGuard = &guard;
        mInteraction.dialogAnswers.push_back([](QDialog& d) {
            auto& dialog = dynamic_cast<PropertyDialog&>(d);
            dialog.okButton()->click(); // the object's own name passes the check
            return dialog.result();
        });
        const Lines text{"!@#NFFF", "Text1", "Hello"};
        QCOMPARE(*askEditedObjectLines(text, mInteraction, context, nullptr), text);
        QVERIFY(guard);

        // The guard is cleared before each call, because otherwise the true from the call before
        // would hide that it was not set again. The one queued answer is used up by now, and the
        // dialog counts as cancelled.
        guard = false;
        QVERIFY(!askEditedObjectLines(text, mInteraction, context, nullptr)); // cancelled
        QVERIFY(guard);

        guard = false;
        QVERIFY(!askEditedObjectLines({"#*%", "Paragrpah0"}, mInteraction, context, nullptr));
        // The guard is set when a dialog opens, whether or not it is accepted. A paragraph opens
        // none, so the guard stays false and only two titles are recorded.
        QVERIFY(!guard);
        QCOMPARE(mInteraction.dialogTitles.size(), 2);
    }


    void cancelClosesWithoutCheck()
    {
        auto dialog = make(Kind::Text);
        // The empty name would be refused by OK, so the missing error shows that Cancel runs no
        // check.
        dialog->name()->clear();
        dialog->cancelButton()->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(mInteraction.errors.isEmpty());
    }
    // A paste without text (nothing copied since login, or the program that
    // copied has quit) leaves every field of every dialog as it was.
    void aPasteWithoutTextChangesNoField()
    {
        // Takes down the text of the edits and the number of entries of the lists, with object
        // names so that a failure tells which field changed. Line edits inside editable combo
        // boxes are found as well, since the search goes through all levels.
        const auto states = [](QWidget& dialog) {
            QStringList values;
            for (const QTextEdit* edit : dialog.findChildren<QTextEdit*>())
                values << edit->objectName() + "=" + edit->toPlainText();
            for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
                values << edit->objectName() + "=" + edit->text();
            for (const QListWidget* list : dialog.findChildren<QListWidget*>())
                values << list->objectName() + "#" + QString::number(list->count());
            return values;
        };
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Two ways of having no text: a clipboard with nothing on it, and one holding only a
        // picture. They are functions because the clipboard is filled afresh for each field. The
        // clipboard takes over the QMimeData, so the test doesn't delete it.
        const std::function<void()> clipboards[] = {
            [&] { clipboard->clear(); },
            [&] {
                auto* picture = new QMimeData;
                picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
                clipboard->setMimeData(picture);
            },
        };
        for (int number = 1; number <= KindCount; ++number) {
            auto dialog = make(kindOfNumber(number));
            // Paragraphs and rulings have no dialog and are skipped.
            if (!dialog)
                continue;
            dialog->show();
            const QStringList before = states(*dialog);
            QList<QWidget*> fields;
            for (QWidget* field : dialog->findChildren<QTextEdit*>())
                fields << field;
            for (QWidget* field : dialog->findChildren<QLineEdit*>())
                fields << field;
            for (QWidget* field : dialog->findChildren<QListWidget*>())
                fields << field;
            for (QWidget* field : fields) {
                for (const auto& fill : clipboards) {
                    fill();
                    field->setFocus();
                    // The text box keeps even a selection; a one-line field
                    // pastes as Qt's own do, replacing a selection with the
                    // clipboard's text, so it is checked without one.
                    if (auto* edit = qobject_cast<QTextEdit*>(field))
                        edit->selectAll();
                    if (auto* edit = qobject_cast<QLineEdit*>(field))
                        edit->deselect();
                    // Ctrl+V and Shift+Insert are both paste keys, and both have to leave the
                    // field alone.
                    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
                }
            }
            // The whole dialog is compared after its last field, so a paste that changes some
            // other field than the focused one is noticed too.
            QCOMPARE(states(*dialog), before);
        }
    }

    void theTextBoxIgnoresAMissingOrTextlessPasteAndTakesText()
    {
        PasteSafeTextEdit edit;
        edit.setPlainText(QStringLiteral("kept"));
        QMimeData picture;
        picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
        // Null stands for a clipboard that offers no data at all, which is not the same as data
        // without text. Both the question and the insertion must cope with it, since
        // insertFromMimeData() can be called without asking first.
        QVERIFY(!edit.canInsertFromMimeData(nullptr));
        QVERIFY(!edit.canInsertFromMimeData(&picture));
        edit.insertFromMimeData(nullptr);
        edit.insertFromMimeData(&picture);
        QCOMPARE(edit.toPlainText(), QStringLiteral("kept"));
        QMimeData text;
        text.setText(QStringLiteral(" and pasted"));
        QVERIFY(edit.canInsertFromMimeData(&text));
        // setPlainText() leaves the cursor at the start, so without this move the pasted text
        // would land in front of "kept".
        edit.moveCursor(QTextCursor::End);
        edit.insertFromMimeData(&text);
        QCOMPARE(edit.toPlainText(), QStringLiteral("kept and pasted"));
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(PropertyDialogsTest)
#include "propertydialogs_test.moc"
