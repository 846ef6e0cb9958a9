#include "gui/preview/previewpage.h"

#include "gui/preview/previewrequestfilter.h"

#include <QFileInfo>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>

namespace webloom {

namespace {

// An off-the-record profile (nothing kept on disk) whose pages run no script
// and reach nothing but what the request filter lets through.
QWebEngineProfile* lockedProfile()
{
    auto* profile = new QWebEngineProfile;
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });

    // Local content keeps its access to file addresses: without it not even
    // the page's pictures load. The request filter limits what it reaches.
    QWebEngineSettings* settings = profile->settings();
    using S = QWebEngineSettings;
    for (const S::WebAttribute off :
         {S::JavascriptEnabled, S::JavascriptCanOpenWindows, S::JavascriptCanAccessClipboard, S::JavascriptCanPaste,
          S::LocalContentCanAccessRemoteUrls, S::LocalStorageEnabled,
          S::PluginsEnabled, S::PdfViewerEnabled, S::HyperlinkAuditingEnabled, S::FullScreenSupportEnabled,
          S::ScreenCaptureEnabled, S::WebGLEnabled, S::AllowRunningInsecureContent,
          S::AllowGeolocationOnInsecureOrigins, S::AllowWindowActivationFromJavaScript, S::DnsPrefetchEnabled,
          S::NavigateOnDropEnabled, S::AutoLoadIconsForPage, S::TouchIconsEnabled})
        settings->setAttribute(off, false);
    settings->setAttribute(S::WebRTCPublicInterfacesOnly, true);
    settings->setUnknownUrlSchemePolicy(S::DisallowUnknownUrlSchemes);
    return profile;
}

} // namespace

PreviewPage::PreviewPage(QObject* parent)
    : QWebEnginePage(lockedProfile(), parent), mFilter(new PreviewRequestFilter(this))
{
    // A child of the page, the profile goes only after the page has let go of it.
    profile()->setParent(this);
    setUrlRequestInterceptor(mFilter);
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
}

PreviewPage::~PreviewPage() = default;

void PreviewPage::showContent(const QByteArray& html, const QUrl& base)
{
    mFilter->setPageFolder(base.isLocalFile() ? base.toLocalFile() : QString());
    setContent(html, QStringLiteral("text/html"), base);
}

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (type == NavigationTypeLinkClicked) {
        // The page's script does not run, so only the user clicks links.
        if (mLinkHandler && linkMayOpenOutside(url))
            mLinkHandler(url);
        return false;
    }
    if (!isMainFrame)
        return true; // the page's own frames; the request filter decides what they load
    // Content given by showContent comes as a data address typed in; the
    // page's own moves (a refresh, a form, the history) are refused.
    return type == NavigationTypeTyped && url.scheme() == QLatin1String("data");
}

QWebEnginePage* PreviewPage::createWindow(WebWindowType)
{
    return nullptr;
}

void PreviewPage::javaScriptAlert(const QUrl&, const QString&) {}

bool PreviewPage::javaScriptConfirm(const QUrl&, const QString&)
{
    return false;
}

bool PreviewPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*)
{
    return false;
}

void PreviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) {}

QStringList PreviewPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    return {};
}

bool linkMayOpenOutside(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return true;
    if (!url.isLocalFile())
        return false;
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

} // namespace webloom
