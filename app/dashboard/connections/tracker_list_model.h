// What the connections and requests pages have in common: the filtered rows of their items, and their details.
#pragma once

#include "base/clock.h"
#include "dashboard/connections/tracker_filter.h"
#include "ui_kit/lists/filtered_list_model.h"

namespace veltora {

struct TrackerRow {
    QString key;
    QString title;
    QString subtitle;
    QStringList chains;
    bool operator==(const TrackerRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrackerRow, (), (key, title, subtitle, chains))

class TrackerListModel : public veltora::FilteredListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    KeyedListModel* rows() override { return &m_rows; }
    TrackerInfosState state() const { return {m_items, keywords(), query(), autoScrollToEnd()}; }

    Q_INVOKABLE void openDetails(const QString& id);

protected:
    /// "Connection" or "Request".
    virtual QString itemName() const = 0;

    /// Publishes the state with these items, and the rows that pass the filter.
    void showItems(QList<TrackerInfo> items);

    /// The rows in the reverse order of the items.
    bool m_newestFirst = false;

private:
    void updateRows() override;

    QList<TrackerInfo> m_items;
    KeyedList<TrackerRow> m_rows;
};

} // namespace veltora
