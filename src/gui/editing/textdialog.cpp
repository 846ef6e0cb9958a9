#include "gui/editing/textdialog.h"

#include "core/model/objectkinds.h"
#include "gui/display/linetext.h"
#include "gui/editing/pastesafetextedit.h"
#include "gui/editing/stylecontrols.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTextBlock>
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
    mMemo->setLineWrapColumnOrWidth(MemoWidth - 2 * mMemo->frameWidth());

    const int row = firstFreeRow();
    addLabel(tr("Te&xt:"), mMemo, row, 0)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fieldGrid()->addWidget(mMemo, row, 1);
    fieldGrid()->setRowStretch(row, 1);

    for (QToolButton* button : {style()->bold(), style()->italic(), style()->underline()})
        connect(button, &QToolButton::toggled, this, &TextDialog::showStyle);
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

void TextDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mOriginalLines.clear();
    QStringList shownLines;
    for (const std::string& line : fields.text) {
        const QString shown = lineToText(line);
        mOriginalLines.emplace(shown, line);
        shownLines << shown;
    }
    // No break after the last line: one there would be a blank line that
    // typing at the end carries into the page.
    mShownText = shownLines.join(QLatin1Char('\n'));
    mShownLines = fields.text;
    mMemo->setPlainText(mShownText);
}

QStringList TextDialog::displayedLines() const
{
    QStringList lines;
    QTextDocument* document = mMemo->document();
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
    if (mMemo->toPlainText() == mShownText) {
        result.text = mShownLines;
        return result;
    }
    result.text.clear();
    for (const QString& shown : displayedLines()) {
        const auto original = mOriginalLines.find(shown);
        result.text.push_back(original != mOriginalLines.end() ? original->second : textToLine(shown));
    }
    return result;
}

} // namespace webloom
