#include "gui/editing/framedialog.h"

#include "gui/editing/helpwindow.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace webloom {

namespace {

QPushButton* dialogButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedSize(77, 27);
    return button;
}

} // namespace

QString accessibleNameOf(const QString& label)
{
    QString name = label;
    // "&&" is a written ampersand; a single "&" only marks the mnemonic.
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

FramedDialog::FramedDialog(const QString& caption, QSize clientSize, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    // A fixed dialog border: a title with its close button, nothing to
    // minimise, maximise or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The dialogs' own face: the desktop's sans-serif at 11 pixels, bold,
    // inherited by every control.
    QFont dialogFont = font();
    dialogFont.setPixelSize(DialogFontPixels);
    dialogFont.setBold(true);
    setFont(dialogFont);

    mBevel = new QFrame(this);
    mBevel->setFrameShape(QFrame::Box);
    mBevel->setFrameShadow(QFrame::Sunken);
    mGrid = new QGridLayout(mBevel);

    mOK = dialogButton(tr("OK"), QStringLiteral("OKBtn"), this);
    mCancel = dialogButton(tr("Cancel"), QStringLiteral("CancelBtn"), this);
    mHelp = dialogButton(tr("&Help"), QStringLiteral("HelpBtn"), this);
    mOK->setDefault(true);
    mOK->setAutoDefault(true);
    connect(mOK, &QPushButton::clicked, this, &FramedDialog::okClicked);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mHelp, &QPushButton::clicked, this, &FramedDialog::helpClicked);
    // F1 as on the main window, which a modal dialog keeps from the keys.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, &FramedDialog::helpClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mOK);
    buttons->addWidget(mCancel);
    buttons->addWidget(mHelp);
    buttons->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(mBevel, 1);
    outer->addLayout(buttons);
    resize(clientSize);
    // A key reaches the application's filters only when no shortcut, and so
    // no mnemonic, took it first.
    qApp->installEventFilter(this);
}

void FramedDialog::helpGivesUpItsMnemonic() { mHelp->setText(tr("Help")); }

bool FramedDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Alt is AltGr on some keyboards, which types characters.
    const Qt::KeyboardModifiers held = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    return held == Qt::AltModifier && !key->text().isEmpty() && key->text().at(0).isPrint();
}

void FramedDialog::okClicked()
{
    if (checkInput())
        accept();
}

void FramedDialog::helpClicked()
{
    // The caption names the dialog, and so its section of the manual.
    HelpWindow::showSection(*this, helpSectionOf(windowTitle()));
}

QLabel* FramedDialog::addLabel(const QString& text, QWidget* buddy, int row, int column)
{
    auto* label = new QLabel(text, mBevel);
    label->setBuddy(buddy);
    if (buddy)
        buddy->setAccessibleName(accessibleNameOf(text));
    mGrid->addWidget(label, row, column);
    return label;
}

void FramedDialog::setInitialFocus(QWidget* widget)
{
    mInitialFocus = widget;
    if (widget)
        widget->setFocus();
}

void FramedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A fixed border: the size the layout settled on cannot be dragged.
    setFixedSize(size());
    // Dialogs open centred on the screen, whatever their parent.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    if (mInitialFocus)
        mInitialFocus->setFocus();
}

} // namespace webloom
