/*
 * Keeps the list of connections fresh by a chain of polls: one reads the connections, then plans
 * the next while the page is shown. Closing connections triggers an extra reading outside that
 * chain.
 */
#include "dashboard/connections/connections_model.h"

#include "base/log.h"
#include "core/core_controller.h"
#include "l10n/messages.h"
#include "state/services.h"

namespace veltora {

void ConnectionsModel::closeAll() {
    // The answer does not matter: the next poll shows what the core has done.
    spawn(container().read(coreControllerProvider).closeAllConnections());
    spawn(refreshConnections());
}

void ConnectionsModel::close(const QString& id) {
    spawn(closeAndRefresh(id));
}

QString ConnectionsModel::itemName() const {
    return messages::connection();
}

// A poll in flight is not interrupted by hiding. It plans its own successor if the page is shown
// again by then, so starting another here would leave two chains running.
void ConnectionsModel::onShownChanged() {
    if (!shown()) {
        m_nextPoll = {};
    } else if (!m_isPolling) {
        pollConnections();
    }
}

void ConnectionsModel::pollConnections() {
    spawn(pollOnce());
}

Task<> ConnectionsModel::pollOnce() {
    m_isPolling = true;
    const auto done = finally(this, [this] { m_isPolling = false; });
    co_await refreshConnections();
    if (shown()) {
        // Counted from the end of the reading, so a slow core never has two polls of this chain
        // waiting.
        m_nextPoll = container().read(clockProvider).after(connectionsPollPeriod, [this] { pollConnections(); });
    }
}

Task<> ConnectionsModel::refreshConnections() {
    try {
        // A reply without a list also leaves the shown one in place.
        if (auto connections = co_await container().read(coreControllerProvider).fetchConnections()) {
            showItems(std::move(*connections));
        }
    } catch (const std::exception& error) {
        writeLog("The connections cannot be read", error);
    }
}

// Takes the id by value, since the coroutine can outlive the caller's string. The reading waits
// for the closing to finish.
Task<> ConnectionsModel::closeAndRefresh(QString id) {
    co_await container().read(coreControllerProvider).closeConnectionById(id);
    co_await refreshConnections();
}

} // namespace veltora
