// The logs page: the in-app log, filtered by level and text, following the newest entry, and its export.
#pragma once

#include "base/log.h"
#include "ui_kit/lists/filtered_list_model.h"

namespace veltora {

struct LogsState {
    QList<Log> logs;
    /// Level names.
    QStringList keywords;
    QString query;
    bool autoScrollToEnd = true;
    bool operator==(const LogsState&) const = default;
};
BOOST_DESCRIBE_STRUCT(LogsState, (), (logs, keywords, query, autoScrollToEnd))

/// Every keyword must be the entry's level; the search text may be in its payload or its level, in any case.
bool matchesLogFilter(const LogsState& state, const Log& entry);

struct LogRow {
    QString key;
    QString payload;
    QString level;
    QString dateTime;
    bool operator==(const LogRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(LogRow, (), (key, payload, level, dateTime))

class LogsModel : public veltora::FilteredListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    KeyedListModel* rows() override { return &m_rows; }
    LogsState state() const { return {m_logs, keywords(), query(), autoScrollToEnd()}; }

    Q_INVOKABLE void exportLogs();

private:
    void start() override;
    void onShownChanged() override { refresh(); }
    void scheduleRefresh();
    void refresh();
    void showLogs(QList<Log> logs);
    void updateRows() override;

    /// Those shown, before the filter.
    QList<Log> m_logs;
    /// The newest entries, not shown yet.
    QList<Log> m_snapshot;
    /// That of the first entry shown: each entry keeps its number while older ones drop out before it.
    qint64 m_firstNumber = 0;
    KeyedList<LogRow> m_rows;
};

} // namespace veltora
