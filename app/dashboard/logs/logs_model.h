// The logs page: the in-app log, filtered by level and text, following the newest entry, and its export.
#pragma once

#include "base/log.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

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

class LogsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QList<QString> keywords READ keywords WRITE setKeywords NOTIFY changed)
    Q_PROPERTY(bool autoScrollToEnd READ autoScrollToEnd WRITE setAutoScrollToEnd NOTIFY changed)
    /// Whether the page is in view. A page out of view lays out nothing new.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY changed)

public:
    KeyedListModel* rows() { return &m_rows; }
    const LogsState& state() const { return m_state; }
    QString query() const { return m_state.query; }
    void setQuery(const QString& query);
    QStringList keywords() const { return m_state.keywords; }
    void setKeywords(const QStringList& keywords);
    bool autoScrollToEnd() const { return m_state.autoScrollToEnd; }
    void setAutoScrollToEnd(bool follows);
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    Q_INVOKABLE void exportLogs();

private:
    void start() override;
    void scheduleRefresh();
    void refresh();
    void showLogs(QList<Log> logs);
    void updateRows();

    LogsState m_state;
    /// The newest entries, not shown yet.
    QList<Log> m_snapshot;
    /// That of the first entry shown: each entry keeps its number while older ones drop out before it.
    qint64 m_firstNumber = 0;
    KeyedList<LogRow> m_rows;
    bool m_shown = false;
};

} // namespace veltora
