// The nodes of the stand-in panel's subscription: real proxies on loopback under the names of faraway places.
#pragma once

#include "sandbox_net/local_proxy.h"

#include <list>

namespace veltora::sandbox {

/// Nodes that are kept to loopback connect onward from an address each, which shows who carried a request.
enum class Reach { loopback, internet };

class Nodes {
public:
    /// The select group that all traffic goes to.
    static constexpr const char* groupName = "Proxy";

    explicit Nodes(Reach reach) : m_reach(reach) {}

    static QStringList names();
    /// Holds with `Reach::loopback`.
    static QString exitAddressOf(const QString& name);

    /// Makes the subscription as large as some providers' are: the nodes beyond the named ones share their proxies.
    void setCount(qsizetype count) { m_count = count; }

    /// The profile as YAML. The first call starts the proxies.
    QByteArray profile();

private:
    Reach m_reach;
    qsizetype m_count = 0;
    std::list<LocalProxy> m_proxies;
};

} // namespace veltora::sandbox
