// What the connections and requests pages have in common: the filtered rows of their items, and their details.
#pragma once

#include "base/clock.h"
#include "dashboard/connections/tracker_filter.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct TrackerRow {
    QString key;
    QString title;
    QString subtitle;
    QStringList chains;
    bool operator==(const TrackerRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrackerRow, (), (key, title, subtitle, chains))

class TrackerListModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QList<QString> keywords READ keywords WRITE setKeywords NOTIFY changed)
    Q_PROPERTY(bool autoScrollToEnd READ autoScrollToEnd WRITE setAutoScrollToEnd NOTIFY changed)
    /// Whether the page is in view. A page out of view does no work for its list.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY changed)

public:
    KeyedListModel* rows() { return &m_rows; }
    const TrackerInfosState& state() const { return m_state; }
    QString query() const { return m_state.query; }
    void setQuery(const QString& query);
    QStringList keywords() const { return m_state.keywords; }
    void setKeywords(const QStringList& keywords);
    bool autoScrollToEnd() const { return m_state.autoScrollToEnd; }
    void setAutoScrollToEnd(bool follows);
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    Q_INVOKABLE void openDetails(const QString& id);

protected:
    /// "Connection" or "Request".
    virtual QString itemName() const = 0;
    virtual void onShownChanged() {}

    /// Publishes the state with these items, and the rows that pass the filter.
    void showItems(QList<TrackerInfo> items);

    /// The rows in the reverse order of the items.
    bool m_newestFirst = false;

private:
    void updateRows();

    TrackerInfosState m_state;
    KeyedList<TrackerRow> m_rows;
    bool m_shown = false;
};

} // namespace veltora
