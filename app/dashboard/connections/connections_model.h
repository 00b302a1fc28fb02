// The connections page: what the core holds open, asked for about once a second while the page is in view.
#pragma once

#include "dashboard/connections/tracker_list_model.h"

namespace veltora {

inline constexpr Milliseconds connectionsPollPeriod = 1000ms;

class ConnectionsModel : public veltora::TrackerListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void closeAll();
    Q_INVOKABLE void close(const QString& id);

private:
    QString itemName() const override;
    void onShownChanged() override;
    void pollConnections();
    Task<> pollOnce();
    /// A reply that cannot be read is logged, and the list shown stays.
    Task<> refreshConnections();
    Task<> closeAndRefresh(QString id);

    bool m_isPolling = false;
    Subscription m_nextPoll;
};

} // namespace veltora
