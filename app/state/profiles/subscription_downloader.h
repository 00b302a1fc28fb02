// Downloads a subscription, from the panel's other hosts when it is the panel's own.
#pragma once

#include "base/http/http_error.h"
#include "base/provider/container.h"

namespace veltora {

class SubscriptionDownloader : public QObject {
public:
    /// Fails for a body that is no usable profile.
    using Check = std::function<Task<>(QByteArray body)>;

    explicit SubscriptionDownloader(Container& container) : m_container(container) {}

    /// The base addresses of the panel, on which its subscriptions are tried first.
    void setEmbeddedHosts(const QStringList& hosts);
    const QStringList& panelHosts() const { return m_panelHosts; }

    /// Further addresses that are known to be the panel's: its web site, and the account's own subscription. Only a
    /// subscription on one of their hosts or the panel's is mirrored, or another provider's token would be given away.
    void setPanelAddresses(const QStringList& addresses) { m_panelAddresses = addresses; }

    /// The addresses to try, in order.
    QStringList subscriptionCandidateUrls(const QString& url) const;

    /// The first answer that passes `check`, or the last failure. Once `cancelToken` is cancelled, no further address
    /// is tried and the failure is the cancellation.
    Task<HttpResponse> fetchSubscription(QString url, Check check, CancelToken cancelToken = {});

private:
    /// Whether it is on a host of the panel's, which names it.
    bool isPanels(const QString& url) const;
    Task<HttpResponse> fetchSubscriptionOnce(QUrl url, bool isOwnUrl, bool reachesLocalAddresses,
                                             CancelToken cancelToken);

    Container& m_container;
    QStringList m_panelHosts;
    QStringList m_panelAddresses;
};

extern const Service<SubscriptionDownloader> subscriptionDownloaderProvider;

/// Fails as a cancelled request does, once `token` is cancelled: for the steps between the requests.
void throwIfCancelled(const CancelToken& token);

} // namespace veltora
