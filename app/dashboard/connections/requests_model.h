// The requests page: the recent requests that the core reported, newest at the top.
#pragma once

#include "dashboard/connections/tracker_list_model.h"

namespace veltora {

inline constexpr Milliseconds listRefreshWindow = 300ms;

class RequestsModel : public veltora::TrackerListModel {
    Q_OBJECT
    QML_ELEMENT

private:
    QString itemName() const override;
    void start() override;
    void onShownChanged() override;
    /// At most once a window, with the buffer as it stands at its end.
    void scheduleRefresh();
    void refresh();

    QList<TrackerInfo> m_latestRequests;
};

} // namespace veltora
