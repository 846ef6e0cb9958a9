/*
 * Builds a row of a height list and three toggle buttons, and carries a text's style between them
 * and ObjectFields. setFields loads the controls and remembers the heading it was given;
 * writeFields copies their state back and falls back on that heading when the list has no entry
 * chosen.
 */
#include "gui/editing/stylecontrols.h"

#include "gui/editing/framedialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace webloom {

namespace {

QToolButton* styleButton(const QString& glyph, const QString& name, const QString& style, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(glyph);
    button->setAccessibleName(style);
    button->setCheckable(true);
    button->setFixedSize(25, 25);
    // Tab stops at each, and Space toggles it: the glyphs carry no mnemonic
    // of their own.
    button->setFocusPolicy(Qt::StrongFocus);
    QFont font = button->font();
    // Each button wears the style it stands for; the comparisons look at the glyph, so a glyph
    // other than these three stays plain.
    font.setBold(glyph == QLatin1String("B"));
    font.setItalic(glyph == QLatin1String("I"));
    font.setUnderline(glyph == QLatin1String("U"));
    button->setFont(font);
    return button;
}

} // namespace

StyleControls::StyleControls(QWidget* parent)
    : QWidget(parent)
{
    mHeight = new QComboBox(this);
    mHeight->setObjectName(QStringLiteral("ComboBox1"));
    mHeight->addItems({"N", "1", "2", "3", "4", "5", "6"});
    mHeight->setCurrentIndex(0);
    mLabel = new QLabel(tr("Text &Height:"), this);
    mLabel->setBuddy(mHeight);
    mHeight->setAccessibleName(accessibleNameOf(mLabel->text()));
    mBold = styleButton(QStringLiteral("B"), QStringLiteral("SpeedButton1"), tr("Bold"), this);
    mItalic = styleButton(QStringLiteral("I"), QStringLiteral("SpeedButton2"), tr("Italic"), this);
    mUnderline = styleButton(QStringLiteral("U"), QStringLiteral("SpeedButton3"), tr("Underline"), this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mLabel);
    row->addWidget(mHeight);
    row->addSpacing(8);
    row->addWidget(mBold);
    row->addWidget(mItalic);
    row->addWidget(mUnderline);
    row->addStretch();
}

void StyleControls::setFields(const ObjectFields& fields)
{
    mOriginalHeading = fields.heading;
    // findText gives -1 for a heading that is not in the list, and index -1 clears the choice. A
    // heading "7" thus shows as blank, and writeFields hands "7" back.
    mHeight->setCurrentIndex(mHeight->findText(QString::fromStdString(fields.heading), Qt::MatchExactly));
    mBold->setChecked(fields.bold);
    mItalic->setChecked(fields.italic);
    mUnderline->setChecked(fields.underline);
}

void StyleControls::writeFields(ObjectFields& fields) const
{
    // Only these four fields are set; whatever else the caller has in fields stays as it was.
    fields.heading = mHeight->currentIndex() >= 0 ? mHeight->currentText().toStdString() : mOriginalHeading;
    fields.bold = mBold->isChecked();
    fields.italic = mItalic->isChecked();
    fields.underline = mUnderline->isChecked();
}

} // namespace webloom
