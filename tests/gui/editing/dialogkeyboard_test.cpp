// Every dialog can be finished from the keyboard alone: Tab reaches each
// enabled control once, in reading order with OK, Cancel and Help last; a
// mnemonic is the only one of its letter in its dialog and leads to its
// control; and an Alt+letter that is no mnemonic types nothing.
#include "everydialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace webloom;

namespace {

// The control that has the keyboard: an editable combo box for its own field.
QWidget* focusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus;
}

QString namesOf(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets)
        names << (widget ? widget->objectName() : QStringLiteral("(none)"));
    return names.join(QLatin1Char(' '));
}

// The controls Tab can stop at: shown, enabled and taking the focus by Tab.
// A group of radio buttons is one stop, at its checked button; the arrow
// keys go on from there to the others.
QSet<QWidget*> tabStops(QWidget& dialog)
{
    QSet<QWidget*> stops;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->window() != &dialog || !widget->isVisible() || !widget->isEnabled()
            || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && !radio->isChecked())
            continue;
        stops << (qobject_cast<QComboBox*>(widget->parentWidget()) ? widget->parentWidget() : widget);
    }
    return stops;
}

// The radio buttons of the group that button is in, in their order.
QList<QWidget*> radioGroupOf(QRadioButton& button)
{
    QList<QWidget*> group;
    if (button.group()) {
        for (QAbstractButton* member : button.group()->buttons())
            group << member;
    } else {
        for (QRadioButton* sibling : button.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            group << sibling;
    }
    return group;
}

// The letter a "&" marks in text, lower-cased; none for a text without one.
QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is a written ampersand
    }
    return {};
}

// A mnemonic with what its letter leads to: a label's buddy, or the button
// that carries it.
struct Mnemonic {
    QChar letter;
    QWidget* owner;
    QWidget* target;
};

QList<Mnemonic> mnemonicsOf(QWidget& dialog)
{
    QList<Mnemonic> mnemonics;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->window() != &dialog || !widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (const QChar letter = mnemonicOf(label->text()); !letter.isNull())
                mnemonics.append({letter, label, label->buddy()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (const QChar letter = mnemonicOf(button->text()); !letter.isNull())
                mnemonics.append({letter, button, button});
        }
    }
    return mnemonics;
}

// The text of a control that takes typing, or nothing for one that does not.
std::optional<QString> typedText(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->text();
    if (auto* memo = qobject_cast<QTextEdit*>(control))
        return memo->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        return combo->currentText();
    return std::nullopt;
}

void pressAlt(QChar letter)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')),
                    Qt::AltModifier);
}

} // namespace

class DialogKeyboardTest : public QObject {
    Q_OBJECT

    ScriptedInteraction mInteraction;
    PageRecord mPage;
    std::unique_ptr<FramedDialog> mDialog;

    void showDialog(int index)
    {
        mInteraction = ScriptedInteraction();
        mDialog = everyDialog()[static_cast<std::size_t>(index)].second(mInteraction, mPage);
        mDialog->show();
        activate();
    }

    // Back to the dialog after a button its mnemonic clicked opened a window.
    void activate()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != mDialog.get() && window->isVisible())
                window->close();
        for (QWidget* window : mDialog->findChildren<QWidget*>())
            if (window->isWindow() && window->isVisible())
                window->close();
        mDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mDialog.get()));
    }

private slots:
    void init()
    {
        mPage = PageRecord();
        mPage.append({"LABNFFF", "top"});
    }

    void cleanup() { mDialog.reset(); }

    void keyboardFinishesTheDialog_data()
    {
        QTest::addColumn<int>("index");
        // Object names in the order Tab visits them from the first control.
        QTest::addColumn<QString>("tabChain");
        // Letters two captions of the dialog share, which no other caption takes.
        QTest::addColumn<QString>("sharedLetters");

        const QString head = "Edit1 ComboBox1 SpeedButton1 SpeedButton2 SpeedButton3 ";
        const QString picture = "Edit2 Button1 Edit3 RadioButton1 ";
        const QString items = "ListBox1 Button1 Button2 Button3 Button4 ";
        const QString tail = "OKBtn CancelBtn HelpBtn";
        const QMap<QString, QString> chains = {
            {"Text Object",
             head + "InlineBoldButton InlineItalicButton InlineUnderlineButton InlineCodeButton InlineLinkButton Memo1 " +
                 tail},
            {"Picture Object", head + picture + "Edit4 Edit5 CheckBox1 " + tail},
            {"Anchor / Link Object", head + picture + "ComboBox2 Edit4 " + tail},
            {"Jump Object", head + picture + "ComboBox2 Edit4 " + tail},
            {"Bullet List Object", head + items + tail},
            {"Enumerated List Object", head + items + tail},
            {"List Object", head + items + tail},
            {"Single Line Edit Object", head + "Edit2 Edit3 Edit4 " + tail},
            {"Multiple Line Edit Object", head + "Edit2 Edit3 Edit4 " + tail},
            {"ListBox Object", head + "Edit2 Edit3 " + items + tail},
            {"CheckBox Object", head + "Edit2 RadioButton1 " + items + tail},
            {"Radio Button Object", head + "Edit2 RadioButton1 " + items + tail},
            {"Submit Form Button Object", "Edit1 Edit2 " + tail},
            {"Reset Form Button Object", "Edit1 " + tail},
            {"Label Object", head + "Edit2 OK CancelBtn HelpBtn"},
            {"Page Background", "Edit1 Button1 Edit2 " + tail},
            {"Page Title", "Edit1 " + tail},
            {"Add Item", "Edit1 ComboBox1 Edit2 " + tail},
            {"Edit Item", "Edit1 " + tail},
            {"Add Item (check box)", "Edit1 CheckBox1 " + tail},
        };
        // "Text &Height:" and "&Horizontal" both come with the check box
        // and radio button groups.
        const QMap<QString, QString> shared = {{"CheckBox Object", "h"}, {"Radio Button Object", "h"}};

        const auto dialogs = everyDialog();
        QCOMPARE(chains.size(), qsizetype(dialogs.size()));
        for (std::size_t i = 0; i < dialogs.size(); ++i) {
            const QString& name = dialogs[i].first;
            QVERIFY2(chains.contains(name), qPrintable(name));
            QTest::newRow(qPrintable(name)) << int(i) << chains.value(name) << shared.value(name);
        }
    }

    void keyboardFinishesTheDialog()
    {
        QFETCH(int, index);
        QFETCH(QString, tabChain);
        QFETCH(QString, sharedLetters);
        showDialog(index);

        // Tab goes round every control once and comes back to the first.
        QWidget* first = focusedControl();
        QList<QWidget*> chain{first};
        for (int presses = 0; presses < 40; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (focusedControl() == first)
                break;
            chain << focusedControl();
        }
        QCOMPARE(namesOf(chain), tabChain);
        const QSet<QWidget*> stops = tabStops(*mDialog);
        QCOMPARE(QSet<QWidget*>(chain.cbegin(), chain.cend()), stops);
        QCOMPARE(qsizetype(stops.size()), chain.size());
        for (QWidget* stop : chain) {
            auto* radio = qobject_cast<QRadioButton*>(stop);
            if (!radio)
                continue;
            const QList<QWidget*> group = radioGroupOf(*radio);
            QList<QWidget*> reached{radio};
            radio->setFocus();
            for (qsizetype press = 1; press < group.size(); ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                reached << focusedControl();
            }
            QCOMPARE(namesOf(reached), namesOf(group));
        }

        // Each letter is one caption's, but for those two captions share.
        const QList<Mnemonic> mnemonics = mnemonicsOf(*mDialog);
        QMap<QChar, QList<QWidget*>> targets;
        for (const Mnemonic& mnemonic : mnemonics) {
            QVERIFY2(mnemonic.target, qPrintable(mnemonic.owner->objectName() + " leads nowhere"));
            targets[mnemonic.letter] << mnemonic.target;
        }
        for (auto it = targets.cbegin(); it != targets.cend(); ++it)
            QVERIFY2(it.value().size() == 1 || (it.value().size() == 2 && sharedLetters.contains(it.key())),
                     qPrintable(QStringLiteral("Alt+%1: %2").arg(it.key()).arg(namesOf(it.value()))));

        // Each mnemonic moves the focus to its field; a button's clicks it.
        for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
            const QChar letter = it.key();
            QList<QWidget*> reached;
            for (int press = 0; press < it.value().size(); ++press) {
                mDialog->okButton()->setFocus();
                auto* pushButton = qobject_cast<QPushButton*>(it.value().constFirst());
                if (pushButton && it.value().size() == 1) {
                    QSignalSpy clicked(pushButton, &QPushButton::clicked);
                    pressAlt(letter);
                    QVERIFY(clicked.size() == 1 || clicked.wait(1000));
                    activate();
                    reached << pushButton;
                    continue;
                }
                pressAlt(letter);
                reached << focusedControl();
            }
            QCOMPARE(QSet<QWidget*>(reached.cbegin(), reached.cend()),
                     QSet<QWidget*>(it.value().cbegin(), it.value().cend()));
        }

        // Any other Alt+letter types nothing and leaves the focus where it is.
        for (QWidget* control : chain) {
            const std::optional<QString> before = typedText(control);
            if (!before)
                continue;
            control->setFocus();
            for (char letter = 'a'; letter <= 'z'; ++letter) {
                if (targets.contains(QLatin1Char(letter)))
                    continue;
                pressAlt(QLatin1Char(letter));
                QCOMPARE(focusedControl(), control);
                QVERIFY2(typedText(control) == before,
                         qPrintable(QStringLiteral("Alt+%1 in %2 gave \"%3\"")
                                        .arg(QLatin1Char(letter))
                                        .arg(control->objectName())
                                        .arg(typedText(control).value_or(QString()))));
            }
        }
    }
};

QTEST_MAIN(DialogKeyboardTest)
#include "dialogkeyboard_test.moc"
