/*
 * Rebuilds the whole row list from the stored items, the current filter and the current time, and
 * opens the details of one item by its id. New items come in through showItems, which leads to
 * updateRows; that replaces the rows before it emits changed.
 */
#include "dashboard/connections/tracker_list_model.h"

#include "l10n/messages.h"
#include "state/services.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

void TrackerListModel::openDetails(const QString& id) {
    // The item may have left the list since its row was drawn; the press then does nothing.
    const auto item = findBy(m_items, &TrackerInfo::id, id);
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
    // An equal list causes no rebuild, so the ages in the subtitles stay as they were too.
    if (items != m_items) {
        m_items = std::move(items);
        updateRows();
    }
}

void TrackerListModel::updateRows() {
    const QDateTime now = container().read(clockProvider).now();
    const TrackerInfosState filter = state();
    QList<TrackerRow> rows;
    rows.reserve(m_items.size());
    for (const TrackerInfo& item : m_items) {
        if (matchesTrackerFilter(filter, item)) {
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
