#include "gui/preview/browserpreview.h"

#include "gui/preview/previewpage.h"
#include "gui/preview/webenginestart.h"

#include <QWebEngineScript>
#include <QWebEngineView>

namespace webloom {

namespace {

// Pages are given to the engine as a data address, which holds at most this
// many bytes.
constexpr qsizetype MaxHtmlBytes = 2 * 1024 * 1024 - 4096;

} // namespace

BrowserPreview::BrowserPreview(QWidget* parent) : mView(new QWebEngineView(parent))
{
    mView->setObjectName(QStringLiteral("BrowserPreviewView"));
    mPage = new PreviewPage(mView);
    mView->setPage(mPage);
    // The page's own script is off; the preview's runs beside it.
    QObject::connect(mView, &QWebEngineView::loadFinished, mView, [this](bool) {
        const QString script =
            mScrollToMark ? QStringLiteral("var m = document.getElementById('%1'); if (m) m.scrollIntoView();")
                                .arg(QLatin1String(PreviewMarkId))
                          : QStringLiteral("window.scrollTo(%1, %2);").arg(mScroll.x()).arg(mScroll.y());
        mPage->runJavaScript(script, QWebEngineScript::ApplicationWorld);
    });
}

QWidget* BrowserPreview::widget()
{
    return mView;
}

void BrowserPreview::showHtml(const QByteArray& html, const QUrl& base, bool scrollToMark)
{
    mScroll = mPage->scrollPosition();
    mScrollToMark = scrollToMark;
    if (html.size() > MaxHtmlBytes) {
        mPage->showContent(QByteArrayLiteral("<P>This page is too large to preview.</P>"), base);
        return;
    }
    // The page's bytes are given as they are, so the engine reads them as the
    // browser will read the HTML file.
    mPage->showContent(html, base);
}

void BrowserPreview::setLinkHandler(std::function<void(const QUrl&)> handler)
{
    mPage->setLinkHandler(std::move(handler));
}

std::unique_ptr<PreviewPanel> BrowserPreview::make(QWidget* parent, QString& problem)
{
    problem = webEngineProblem();
    if (!problem.isEmpty())
        return nullptr;
    return std::make_unique<BrowserPreview>(parent);
}

} // namespace webloom
