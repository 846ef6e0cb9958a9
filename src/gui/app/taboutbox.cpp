/*
 * Shows a modest about box whose picture is painted in code when the dialog is made, so no image
 * file is needed. The constructor puts that pixmap in a label above the OK button and lets the
 * layout fix the dialog's size.
 */
#include "gui/app/taboutbox.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace webloom {

namespace {

QPixmap aboutPicture()
{
    QPixmap picture(400, 200);
    picture.fill(QColor(0, 0, 128));
    QPainter p(&picture);
    p.setPen(QColor(255, 255, 0));
    QFont title = p.font();
    // Sizes in pixels keep the text within its fixed rectangles whatever the screen's resolution
    // setting.
    title.setPixelSize(48);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 30, 400, 70), Qt::AlignCenter, QStringLiteral("Webloom"));
    // This copies the title's font, so bold has to be switched off again.
    QFont line = p.font();
    line.setPixelSize(16);
    line.setBold(false);
    p.setFont(line);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 105, 400, 24), Qt::AlignCenter, QStringLiteral("Version 1.00"));
    p.drawText(QRect(0, 135, 400, 24), Qt::AlignCenter, QStringLiteral("A visual editor for HTML pages"));
    p.setPen(QPen(QColor(0, 128, 128), 4));
    // The pen is 4 wide and centred on the outline, so an inset of 2 puts the whole border inside
    // the picture, from 0 to 4 at the left.
    p.drawRect(2, 2, 396, 196);
    return picture;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("About Webloom"));
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(0, 128, 128)));

    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(aboutPicture());
    picture->setFixedSize(400, 200);
    layout->addWidget(picture);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace webloom
