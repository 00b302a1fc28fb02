#include "dashboard/connections/tracker_list_model.h"

#include "l10n/messages.h"
#include "state/services.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

void TrackerListModel::setQuery(const QString& query) {
    if (std::exchange(m_state.query, query) != query) {
        updateRows();
    }
}

void TrackerListModel::setKeywords(const QStringList& keywords) {
    if (std::exchange(m_state.keywords, keywords) != keywords) {
        updateRows();
    }
}

void TrackerListModel::setAutoScrollToEnd(bool follows) {
    if (std::exchange(m_state.autoScrollToEnd, follows) != follows) {
        emit changed();
    }
}

void TrackerListModel::setShown(bool shown) {
    if (std::exchange(m_shown, shown) != shown) {
        onShownChanged();
        emit changed();
    }
}

void TrackerListModel::openDetails(const QString& id) {
    const auto item = findBy(m_state.trackerInfos, &TrackerInfo::id, id);
    if (!item) {
        return;
    }
    const QVariantList rows = mapped(connectionDetailRows(*item), [](const DetailRow& row) -> QVariant {
        return QVariantMap{{"label", row.label}, {"value", row.value}};
    });
    const View details{"Dashboard/connections/ConnectionDetailView.qml",
                       {{"title", messages::details(itemName())}, {"rows", rows}, {"chains", item->chains}}};
    spawn(showExtend(this, details));
}

void TrackerListModel::showItems(QList<TrackerInfo> items) {
    if (items != m_state.trackerInfos) {
        m_state.trackerInfos = std::move(items);
        updateRows();
    }
}

void TrackerListModel::updateRows() {
    const QDateTime now = container().read(clockProvider).now();
    QList<TrackerRow> rows;
    rows.reserve(m_state.trackerInfos.size());
    for (const TrackerInfo& item : m_state.trackerInfos) {
        if (matchesTrackerFilter(m_state, item)) {
            rows.append({item.id, connectionTitle(item), connectionSubtitle(item, now), item.chains});
        }
    }
    if (m_newestFirst) {
        std::ranges::reverse(rows);
    }
    m_rows.setRows(std::move(rows));
    emit changed();
}

} // namespace veltora
