// The account's traffic log as the panel keeps it, with the totals of upload, download and billed traffic.
#pragma once

#include "panel/data/panel_records.h"
#include "panel/frame/panel_view_state.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// Traffic times rate, rounded with halves away from zero.
qint64 billedTraffic(const TrafficLogEntry& entry);

/// Two missing dates count as the same day.
bool isSameDay(const std::optional<QDateTime>& one, const std::optional<QDateTime>& other);

struct TrafficRow {
    QString key;
    QString date;
    QString amounts;
    QString billed;
    QString rate;
    /// Another day than the row before.
    bool startsDay = false;
    bool operator==(const TrafficRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrafficRow, (), (key, date, amounts, billed, rate, startsDay))

class TrafficDetailsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::PanelViewState* state READ state CONSTANT)
    Q_PROPERTY(veltora::KeyedListModel* entries READ entries CONSTANT)
    /// Upload, download and billed, as texts.
    Q_PROPERTY(QStringList totals MEMBER m_totals NOTIFY changed)
    /// A reload runs while the earlier log is shown.
    Q_PROPERTY(bool isRefreshing MEMBER m_isRefreshing NOTIFY changed)

public:
    PanelViewState* state() { return &m_state; }
    KeyedListModel* entries() { return &m_entries; }

    Q_INVOKABLE void refresh();

private:
    void start() override;
    void update();

    PanelViewState m_state;
    KeyedList<TrafficRow> m_entries;
    QStringList m_totals;
    bool m_isRefreshing = false;
};

} // namespace veltora
