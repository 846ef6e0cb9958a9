#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace webloom {

// Whether the preview of a page in pageFolder may load url for a resource of
// the type. The preview shows the page as a browser shows its file and no
// more: pictures from the local disk (the Local HTML names them wherever they
// are), and the page's own frames, stylesheets, fonts and media from its
// folder and the folders below it; only regular files, and of these only
// files with a single name (a hard link may bring any file of the disk into
// the folder). A picture is shown only as a picture, so its names do not
// matter. Nothing from the network, and no file for a script, a request of a
// script or a plugin.
bool previewMayLoad(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType type, const QString& pageFolder);

// Blocks every request of the preview's page that previewMayLoad refuses.
class PreviewRequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // The folder of the page shown; empty when none is.
    void setPageFolder(const QString& folder) { mPageFolder = folder; }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    QString mPageFolder;
};

} // namespace webloom
