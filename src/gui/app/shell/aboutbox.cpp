/*
 * Builds a fixed-size box from a painted picture and an OK button. The constructor sets up the
 * widgets; the picture paints itself on demand, and the position is worked out anew at each show
 * event, as the parent may by then be on another screen.
 */
#include "gui/app/shell/aboutbox.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace webloom {

namespace {

// The program's 400 x 200 picture, painted when the box is shown, so that
// making the box costs no fonts until someone sees it.
class AboutPicture : public QWidget {
public:
    explicit AboutPicture(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(400, 200);
        // Qt then leaves out clearing the background, so paintEvent must cover the whole widget,
        // as its first fill does.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 128));
        p.setPen(QColor(255, 255, 0));
        QFont title = font();
        title.setPixelSize(48);
        title.setBold(true);
        p.setFont(title);
        p.drawText(QRect(0, 30, 400, 70), Qt::AlignCenter, QStringLiteral("Webloom"));
        QFont line = font();
        line.setPixelSize(16);
        p.setFont(line);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 105, 400, 24), Qt::AlignCenter, QStringLiteral("Version 1.00"));
        p.drawText(QRect(0, 135, 400, 24), Qt::AlignCenter, QStringLiteral("A visual editor for HTML pages"));
        p.setPen(QPen(QColor(0, 128, 128), 4));
        p.setBrush(Qt::NoBrush);
        // The pen is 4 wide and centred on the rectangle's edge: at x = 2 it covers 0 to 4 and at
        // x = 398 it covers 396 to 400, so the frame lies flush with the picture's border.
        p.drawRect(2, 2, 396, 196);
    }
};

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("About Webloom"));
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(0, 128, 128)));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new AboutPicture(this));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Holds the dialog at the size its contents ask for, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::showEvent(QShowEvent* event)
{
    // Centred on the screen, not over the main window, wherever that is.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // With no screen to ask, the box stays where the window system puts it.
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace webloom
