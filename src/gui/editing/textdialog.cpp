/*
 * Edits a text object in a memo of fixed wrap width and reads it back with one stored line for
 * each displayed line. setFields fills the memo and files every source line under the form the
 * memo's content is written in; fields() returns the source lines until something is edited, then
 * walks the laid-out lines and swaps in the source bytes wherever the written form is on file.
 * mFilling keeps the filling itself from counting as an edit. When there is a spelling checker,
 * the context menu also offers corrections, which change the memo like typing does.
 */
#include "gui/editing/textdialog.h"

#include "core/spelling/personalwords.h"
#include "core/spelling/spellchecker.h"
#include "gui/editing/spellinghighlighter.h"

#include "core/model/objectkinds.h"
#include "core/model/textruns.h"
#include "gui/display/linetext.h"
#include "gui/editing/formattedtext.h"
#include "gui/editing/formattingactions.h"
#include "gui/editing/interaction.h"
#include "gui/editing/linkaddressdialog.h"
#include "gui/editing/pastesafetextedit.h"
#include "gui/editing/stylecontrols.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

namespace webloom {

TextDialog::TextDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(Kind::Text, QSize(424, 214), interaction, context, parent)
{
    mMemo = new PasteSafeTextEdit(this);
    mMemo->setObjectName(QStringLiteral("Memo1"));
    // A paste brings text only: the runs are made with the commands.
    mMemo->setAcceptRichText(false);
    mMemo->setTabChangesFocus(true);
    mMemo->setFixedWidth(MemoWidth);
    mMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMemo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A fixed wrap width makes the displayed lines the same whether or not
    // the dialog has been shown yet.
    mMemo->ensurePolished();
    mMemo->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // The frame takes its width from both sides: with a frame of 1 the text wraps at 395 - 2 = 393
    // pixels. The memo is polished first because the style may decide the frame width.
    mMemo->setLineWrapColumnOrWidth(MemoWidth - 2 * mMemo->frameWidth());
    // The signal comes for format changes as well as for typed text. Once set, mEdited stays set
    // until the next setFields, even if the user undoes the change.
    connect(mMemo->document(), &QTextDocument::contentsChange, this, [this] { mEdited = mEdited || !mFilling; });

    mFormatting = new FormattingActions(
        *mMemo, [this](const QString& present) { return askLinkAddress(present); }, this);
    // mSpelling exists only with a checker, so code that has tested mSpelling uses
    // context().spelling without a test of its own.
    if (context.spelling)
        mSpelling = new SpellingHighlighter(mMemo->document(), *context.spelling);
    mMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mMemo, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = contextMenuAt(at);
        // exec returns once the menu has closed, so the menu and the actions parented to it can go
        // right after.
        menu->exec(mMemo->mapToGlobal(at));
        delete menu;
    });

    const int row = firstFreeRow();
    addLabel(tr("Te&xt:"), mMemo, row, 0)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The commands stand above the memo, and Tab reaches them before it.
    QHBoxLayout* commands = mFormatting->buttonRow(this);
    fieldGrid()->addLayout(commands, row, 1);
    QWidget* previous = style()->underline();
    // Chains the tab order from the underline button through each command to the memo. Layout
    // items without a widget, such as spacing, give null and are passed over.
    for (int i = 0; i < commands->count(); ++i)
        if (QWidget* button = commands->itemAt(i)->widget()) {
            setTabOrder(previous, button);
            previous = button;
        }
    setTabOrder(previous, mMemo);
    fieldGrid()->addWidget(mMemo, row + 1, 1);
    fieldGrid()->setRowStretch(row + 1, 1);
    mRawNote = new QLabel(tr("Lines with other markup are shown as typed and kept as they are unless edited."), this);
    mRawNote->setObjectName(QStringLiteral("RawNote"));
    mRawNote->setWordWrap(true);
    mRawNote->hide();
    fieldGrid()->addWidget(mRawNote, row + 2, 1);

    for (QToolButton* button : {style()->bold(), style()->italic(), style()->underline()})
        connect(button, &QToolButton::toggled, this, &TextDialog::showStyle);
    // toggled fires only on a change, so the memo gets its starting font from this direct call.
    showStyle();
}

void TextDialog::showStyle()
{
    // Not the dialog's own bold face: the text looks as the page will show
    // it, and wraps, and so is read back, as it looks.
    QFont font = this->font();
    font.setBold(style()->bold()->isChecked());
    font.setItalic(style()->italic()->isChecked());
    font.setUnderline(style()->underline()->isChecked());
    mMemo->setFont(font);
}

QMenu* TextDialog::contextMenu() const
{
    QMenu* menu = mMemo->createStandardContextMenu();
    mFormatting->addTo(*menu);
    return menu;
}

QMenu* TextDialog::contextMenuAt(const QPoint& at)
{
    QMenu* menu = contextMenu();
    if (!mSpelling)
        return menu;
    const std::optional<SpellingHighlighter::Word> word = mSpelling->misspeltWordAt(mMemo->cursorForPosition(at).position());
    if (!word)
        return menu;
    // Everything new is inserted before this action, so entries appear in the order they are
    // added: suggestions, the two word commands, a separator, then the standard menu.
    QAction* first = menu->actions().value(0);
    const std::string utf8 = word->text.toStdString();
    for (const std::string& offered : context().spelling->suggestions(utf8, 5)) {
        QAction* replace = new QAction(QString::fromStdString(offered), menu);
        // The word is captured by copy, since the local one is gone when the action runs.
        // Inserting over a selection replaces it: for "teh" at position 4, positions 4 to 7 are
        // selected and overwritten.
        connect(replace, &QAction::triggered, this, [this, word = *word, offered] {
            QTextCursor cursor(mMemo->document());
            cursor.setPosition(word.position);
            cursor.setPosition(word.position + static_cast<int>(word.text.size()), QTextCursor::KeepAnchor);
            cursor.insertText(QString::fromStdString(offered));
        });
        menu->insertAction(first, replace);
    }
    QAction* add = new QAction(tr("Add to Dictionary"), menu);
    connect(add, &QAction::triggered, this, [this, utf8] {
        if (PersonalWords* personal = context().personalWords) {
            const WriteResult written = personal->add(utf8);
            // If the word cannot be saved it is not accepted either, and stays underlined. Without
            // a personal list it is accepted straight away.
            if (!written) {
                interaction().showError(this, QString::fromStdString(written.error()));
                return;
            }
        }
        acceptWord(utf8);
    });
    QAction* ignore = new QAction(tr("Ignore"), menu);
    connect(ignore, &QAction::triggered, this, [this, utf8] { acceptWord(utf8); });
    menu->insertAction(first, add);
    menu->insertAction(first, ignore);
    menu->insertSeparator(first);
    return menu;
}

void TextDialog::acceptWord(const std::string& word)
{
    // The checker must know the word before the highlighter runs over the whole document again, or
    // the underline would be drawn anew.
    context().spelling->accept(word);
    mSpelling->rehighlight();
}

std::optional<QString> TextDialog::askLinkAddress(const QString& present)
{
    LinkAddressDialog dialog(interaction(), context().page, context().openPageCaptions, present, this);
    // No value means the dialog was cancelled, which is different from an accepted address that is
    // empty.
    if (interaction().runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.address()->currentText();
}

void TextDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    // Set before clear(), which already changes the document and would otherwise mark it as
    // edited.
    mFilling = true;
    mOriginalLines.clear();
    mMemo->clear();
    QTextCursor cursor(mMemo->document());
    bool raw = false;
    for (std::size_t i = 0; i < fields.text.size(); ++i) {
        const std::string& line = fields.text[i];
        // No break after the last line: one there would be a blank line that
        // typing at the end carries into the page.
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        const ReadTextRuns read = readTextRuns(line);
        if (read.foreignMarkup || read.scriptLink) {
            raw = true;
            const QString shown = lineToText(line);
            cursor.insertText(shown, QTextCharFormat());
            // The shown text is filed as one plain run, the way it stands in the memo, so that
            // fields() can find the original bytes. emplace keeps the first entry when two source
            // lines are written alike.
            mOriginalLines.emplace(writeTextRuns({TextRun{shown.toStdString(), 0, std::nullopt}}), line);
        } else {
            formattedtext::insertRuns(cursor, read.runs);
            mOriginalLines.emplace(writeTextRuns(read.runs), line);
        }
    }
    mRawNote->setVisible(raw);
    // Without this, Undo could take away the text the dialog was opened with.
    mMemo->document()->clearUndoRedoStacks();
    mMemo->moveCursor(QTextCursor::Start);
    mMemo->setCurrentCharFormat(QTextCharFormat());
    mShownLines = fields.text;
    mFilling = false;
    mEdited = false;
}

QStringList TextDialog::displayedLines() const
{
    QStringList lines;
    QTextDocument* document = mMemo->document();
    // An empty document still has one block; returning here gives no lines instead of one blank
    // line.
    if (document->isEmpty())
        return lines;
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out
        const QTextLayout* blockLayout = block.layout();
        const QString text = block.text();
        if (!blockLayout || blockLayout->lineCount() == 0) {
            lines << text;
            continue;
        }
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            // Line positions count from the start of the block. If "one two three" wraps before
            // "three", the lines are 8 characters from 0 and 5 from 8.
            lines << text.mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

ObjectFields TextDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    // An unedited text gives back its lines as they came, also those wider
    // than the memo, which it shows wrapped.
    if (!mEdited) {
        result.text = mShownLines;
        return result;
    }
    result.text.clear();
    QTextDocument* document = mMemo->document();
    // A memo emptied by the user yields no lines at all, not a single blank one.
    if (document->isEmpty())
        return result;
    auto add = [&](const TextRuns& runs) {
        // The lookup works line by line, so editing one line leaves the stored bytes of the others
        // in use.
        const std::string line = formattedtext::fittedLine(runs);
        const auto original = mOriginalLines.find(line);
        result.text.push_back(original != mOriginalLines.end() ? original->second : line);
    };
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out
        const QTextLayout* blockLayout = block.layout();
        if (!blockLayout || blockLayout->lineCount() == 0) {
            // A block's length counts its closing separator: "abc" has length 4, and 3 characters
            // are read.
            add(formattedtext::runsOf(block, 0, block.length() - 1));
            continue;
        }
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            // Splits where displayedLines() does, so a paragraph wrapped onto three rows is stored
            // as three lines, each looked up on its own.
            add(formattedtext::runsOf(block, line.textStart(), line.textLength()));
        }
    }
    return result;
}

} // namespace webloom
