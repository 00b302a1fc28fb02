// Where a navigation of the service center may go: the panel's own pages stay inside, payment and messaging apps and
// foreign sites go to the system, an install link of this program is imported, and anything else is refused.
#pragma once

#include "storage/records/runtime_enums.h"

#include <QSet>
#include <QUrl>

#include <optional>

namespace veltora {

/// Scheme, host and port, as in "https://example.com:443". None but for http and https with a host.
std::optional<QString> portalOriginOf(const QUrl& url);

/// The origins of the page's start address and of the panel's site; fixed while the page lives.
class PortalOriginSet {
public:
    PortalOriginSet(const QString& baseUrl, const QString& startUrl);

    bool contains(const QUrl& url) const;

private:
    QSet<QString> m_origins;
};

struct PortalNavigationDecision {
    XboardPortalDisposition disposition = XboardPortalDisposition::block;
    /// Empty with `block`.
    QUrl target;
    bool operator==(const PortalNavigationDecision&) const = default;
};

PortalNavigationDecision portalNavigationDecision(const PortalOriginSet& origins, const QString& address);

/// What the system may be handed: web pages and the listed payment and messaging apps.
bool isExternallyOpenable(const QUrl& url);

} // namespace veltora
