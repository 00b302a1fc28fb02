#include "platform/network_monitor.h"

#include "base/async.h"
#include "platform/file_descriptor.h"

#include <QSocketNotifier>
#include <sys/socket.h>

#include <array>

namespace veltora {

namespace {

class ConnectivityWatch : public QObject {
public:
    explicit ConnectivityWatch(NetworkMonitor::Listener listener) : m_listener(std::move(listener)) {
        if (m_socket.isOpen()) {
            m_notifier.setSocket(m_socket.get());
        }
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { spawn(refresh()); });
        spawn(refresh());
    }

private:
    /// Announcements come in bursts; those that arrive during one look are answered by a single next one.
    Task<> refresh() {
        m_notifier.setEnabled(false);
        discardAnnouncements();
        co_await nextTurn(); // The worker may be so quick that nothing else would suspend.
        const auto interfaces = co_await inBackground(listNetworkInterfaces);
        m_notifier.setEnabled(m_socket.isOpen());
        if (std::exchange(m_reported, interfaces) != interfaces) {
            const auto listener = m_listener; // It may end this watch.
            listener(connectionKindsOf(interfaces));
        }
    }

    void discardAnnouncements() const {
        std::array<char, 4096> buffer{};
        while (::recv(m_socket.get(), buffer.data(), buffer.size(), MSG_DONTWAIT) > 0) {
        }
    }

    NetworkMonitor::Listener m_listener;
    FileDescriptor m_socket{detail::openRoutingSocket()};
    QSocketNotifier m_notifier{QSocketNotifier::Read};
    std::optional<QList<NetworkInterface>> m_reported;
};

class SystemNetworkMonitor final : public NetworkMonitor {
public:
    Subscription watchConnectivity(Listener listener) override {
        return Subscription([watch = std::make_shared<ConnectivityWatch>(std::move(listener))] {});
    }

    Task<QString> lookupLocalIp() override {
        return inBackground([] { return localIpOf(listNetworkInterfaces()); });
    }
};

} // namespace

std::unique_ptr<NetworkMonitor> makeNetworkMonitor() {
    return std::make_unique<SystemNetworkMonitor>();
}

} // namespace veltora
