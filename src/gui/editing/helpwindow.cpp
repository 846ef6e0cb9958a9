/*
 * Shows the bundled manual in a browser window that is created once per owner and then reused. A
 * request finds or makes the window, moves it to the section, then shows and raises it. The manual
 * is loaded on the first request only; later ones scroll the loaded document. A caption becomes a
 * section name through helpSectionOf().
 */
#include "gui/editing/helpwindow.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace webloom {

namespace {

const QString ManualUrl = QStringLiteral("qrc:/manual/manual.html");

} // namespace

HelpWindow::HelpWindow(QWidget& owner) : QWidget(&owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Webloom Help"));
    mBrowser = new QTextBrowser(this);
    mBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    mBrowser->setOpenLinks(true);
    mBrowser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mBrowser);
    resize(560, 480);
}

HelpWindow* HelpWindow::showSection(QWidget& owner, const QString& section)
{
    // Only direct children count, so a dialog's help window is never taken for that of the
    // dialog's parent.
    auto* window = owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new HelpWindow(owner);
    window->open(section);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // The browser passes on the keys it has no use for, Esc among them.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closing only hides the window, so the next showSection() finds it with the manual still
        // loaded.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::open(const QString& section)
{
    mSection = section;
    QUrl url(ManualUrl);
    if (!section.isEmpty())
        url.setFragment(section);
    // The source is empty only before the first request, where the fragment in the address selects
    // the section.
    if (mBrowser->source().isEmpty()) {
        mBrowser->setSource(url);
    } else if (section.isEmpty()) {
        mBrowser->scrollToAnchor(QStringLiteral("contents"));
    } else {
        mBrowser->scrollToAnchor(section);
    }
}

bool HelpWindow::hasSection(const QString& section) const
{
    const QTextDocument* document = mBrowser->document();
    // Walks the text fragments until one carries exactly this anchor name, case included.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(section))
                return true;
    return false;
}

QString helpSectionOf(const QString& caption)
{
    QString section;
    // In "Anchor / Link Object" the first space adds "-"; the slash and second space find it there
    // and add nothing. Leading separators are dropped because section is still empty.
    for (const QChar c : caption) {
        if (c.isLetterOrNumber())
            section += c.toLower();
        else if (!section.isEmpty() && !section.endsWith(QLatin1Char('-')))
            section += QLatin1Char('-');
    }
    // A caption such as "Link..." has left "link-" here, which becomes "link".
    while (section.endsWith(QLatin1Char('-')))
        section.chop(1);
    return section;
}

} // namespace webloom
