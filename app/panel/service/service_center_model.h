// The service center's link policy at work: what the browser is told for each navigation, and the opening, importing
// and refusing that a link calls for.
#pragma once

#include "panel/service/portal_policy.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class ServiceCenterModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString startUrl MEMBER m_startUrl NOTIFY changed)
    Q_PROPERTY(QString baseUrl MEMBER m_baseUrl NOTIFY changed)

public:
    /// Whether the browser may load it. What else the link calls for starts meanwhile. `currentUrl` is the page that
    /// the browser shows, from which the link came when it is for the main frame.
    Q_INVOKABLE bool allowsNavigation(const QUrl& url, bool isMainFrame, const QUrl& currentUrl);
    /// Frames of other sites load inside without a decision.
    Q_INVOKABLE bool allowsFrame(const QUrl& url, bool isMainFrame, const QUrl& currentUrl);

    /// Hands the page, or a download, to the system.
    Q_INVOKABLE void openServiceCenterLinkExternally(const QUrl& url);
    /// From the card shown when there is no browser.
    Q_INVOKABLE void openStartInSystemBrowser();

private:
    void start() override;
    Task<> importSubscription(QUrl target, bool asksFirst);

    QString m_startUrl;
    QString m_baseUrl;
    PortalOriginSet m_origins{{}, {}};
};

} // namespace veltora
