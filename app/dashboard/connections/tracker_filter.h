// What the connections and requests pages show of their items: the keyword and search filter, and the texts of a row
// and of its details.
#pragma once

#include "storage/records/tracker_info.h"

namespace veltora {

/// The view state that both pages share.
struct TrackerInfosState {
    QList<TrackerInfo> trackerInfos;
    QStringList keywords;
    QString query;
    bool autoScrollToEnd = true;
    bool operator==(const TrackerInfosState&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrackerInfosState, (), (trackerInfos, keywords, query, autoScrollToEnd))

/// Every keyword must name one of the item's chains or its process, exactly; the search text may be in any of its
/// network, host, destination, process or chains, in any case.
bool matchesTrackerFilter(const TrackerInfosState& state, const TrackerInfo& item);

/// "tcp://example.com/1.2.3.4:443"
QString connectionTitle(const TrackerInfo& item);
/// "5 minutes ago · curl(501) · 0B ↑ 1.5KB ↓"
QString connectionSubtitle(const TrackerInfo& item, const QDateTime& now);
/// The process with its user, untrimmed; empty when there is neither.
QString detailProcessText(const TrackerInfo& item);

struct DetailRow {
    QString label;
    QString value;
    bool operator==(const DetailRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(DetailRow, (), (label, value))

/// The labelled attributes of the details, those without a value left out. The chains come after them.
QList<DetailRow> connectionDetailRows(const TrackerInfo& item);

} // namespace veltora
