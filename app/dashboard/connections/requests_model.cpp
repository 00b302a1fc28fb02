/*
 * Copies the request buffer at every change but hands it to the list at a throttled pace, and only
 * while the page is shown.
 */
#include "dashboard/connections/requests_model.h"

#include "l10n/messages.h"
#include "state/run_state.h"
#include "state/services.h"

#include <QPointer>

namespace veltora {

QString RequestsModel::itemName() const {
    return messages::request();
}

void RequestsModel::start() {
    // Set before the first showItems, so that the order is already settled when items arrive.
    m_newestFirst = true;
    m_latestRequests = container().read(requestsProvider).items();
    showItems(m_latestRequests);
    listen(requestsProvider, [this] {
        m_latestRequests = container().read(requestsProvider).items();
        scheduleRefresh();
    });
}

// The copy kept growing current while hidden, so showing it needs no new reading.
void RequestsModel::onShownChanged() {
    if (shown()) {
        refresh();
    }
}

void RequestsModel::scheduleRefresh() {
    container()
        .read(throttlerProvider)
        .throttle(
            FunctionTag::requests,
            [alive = QPointer(this)] {
                // The throttled call can come after the model is destroyed.
                if (alive) {
                    alive->refresh();
                }
            },
            listRefreshWindow);
}

void RequestsModel::refresh() {
    // Asked again here, because the page may have been hidden since the refresh was planned.
    if (shown()) {
        showItems(m_latestRequests);
    }
}

} // namespace veltora
