#include "gui/editing/inputlinedialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace webloom {

namespace {

// The width a line edit needs to show characters characters of text: the
// wider of an average and a lower-case measure, and the field's own frame
// and margins.
int fieldWidthFor(const QLineEdit& field, int characters)
{
    const QFontMetrics metrics = field.fontMetrics();
    const int text = std::max(metrics.averageCharWidth() * characters,
                              metrics.horizontalAdvance(QString(characters, QLatin1Char('n'))));
    const QMargins margins = field.textMargins();
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const QSize contents(text + margins.left() + margins.right(), metrics.height());
    return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &field).width() + 4;
}

} // namespace

InputLineDialog::InputLineDialog(const QString& caption, const QString& prompt, const QString& text, int maxLength,
                                 QWidget* parent)
    : FramedDialog(caption, QSize(424, 89), parent)
{
    mField = new QLineEdit(this);
    mField->setObjectName(QStringLiteral("Edit1"));
    mField->setMaxLength(maxLength);
    mField->setText(text);
    mField->setMinimumWidth(fieldWidthFor(*mField, VisibleCharacters));
    addLabel(prompt, mField, 0, 0);
    fieldGrid()->addWidget(mField, 0, 1);
    setInitialFocus(mField);
}

QString InputLineDialog::text() const { return mField->text(); }

} // namespace webloom
