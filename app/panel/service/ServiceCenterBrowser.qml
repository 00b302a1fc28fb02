// The service center's browser: private, and every navigation passes the link policy. Only the page that opens it
// loads this file, and with it the web engine.
import QtQuick
import QtWebEngine
import Veltora.Panel

WebEngineView {
    id: view

    property ServiceCenterModel center

    objectName: "serviceCenterBrowser"
    profile: WebEngineProfile {
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
        onDownloadRequested: (download) => {
            download.cancel()
            view.center.openServiceCenterLinkExternally(download.url)
        }
    }
    settings {
        javascriptEnabled: true
        javascriptCanOpenWindows: true
        localContentCanAccessFileUrls: false
        localContentCanAccessRemoteUrls: false
        // Otherwise a script's jump to an app's scheme never reaches the policy.
        unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    }

    onNavigationRequested: (request) => {
        if (view.center.allowsFrame(request.url, request.isMainFrame, view.url))
            request.accept()
        else
            request.reject()
    }
    // A new window is never opened: what the policy lets in loads here.
    onNewWindowRequested: (request) => {
        if (view.center.allowsNavigation(request.requestedUrl, true, view.url))
            view.url = request.requestedUrl
    }
}
