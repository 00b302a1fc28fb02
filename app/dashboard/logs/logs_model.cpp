#include "dashboard/logs/logs_model.h"

#include "dashboard/logs/log_export.h"
#include "l10n/messages.h"
#include "state/logs.h"
#include "state/services.h"

#include <QPointer>

namespace veltora {
namespace {

constexpr Milliseconds refreshWindow = 300ms;

/// How many entries have dropped out at the front of `before` to leave the start of `after`; none when `after` does
/// not continue `before`.
std::optional<qsizetype> droppedCount(const QList<Log>& before, const QList<Log>& after) {
    for (qsizetype dropped = 0; dropped <= before.size(); ++dropped) {
        if (before.size() - dropped <= after.size() &&
            std::equal(before.begin() + dropped, before.end(), after.begin())) {
            return dropped;
        }
    }
    return std::nullopt;
}

} // namespace

bool matchesLogFilter(const LogsState& state, const Log& entry) {
    const QString level = nameOf(entry.logLevel);
    if (!std::ranges::all_of(state.keywords, [&](const QString& keyword) { return keyword == level; })) {
        return false;
    }
    const QString query = state.query.toLower();
    return entry.payload.contains(query, Qt::CaseInsensitive) || level.contains(query);
}

void LogsModel::exportLogs() {
    run(exportLogsToFile(&container()), {.title = messages::exportLogs()});
}

void LogsModel::start() {
    m_snapshot = container().read(logsProvider).items();
    showLogs(m_snapshot);
    listen(logsProvider, [this] {
        m_snapshot = container().read(logsProvider).items();
        scheduleRefresh();
    });
}

void LogsModel::scheduleRefresh() {
    container()
        .read(throttlerProvider)
        .throttle(
            FunctionTag::logs,
            [alive = QPointer(this)] {
                if (alive) {
                    alive->refresh();
                }
            },
            refreshWindow);
}

void LogsModel::refresh() {
    if (shown() && m_snapshot != m_logs) {
        showLogs(m_snapshot);
    }
}

void LogsModel::showLogs(QList<Log> logs) {
    const std::optional<qsizetype> dropped = droppedCount(m_logs, logs);
    m_firstNumber = dropped ? m_firstNumber + *dropped : m_firstNumber + m_logs.size();
    m_logs = std::move(logs);
    updateRows();
}

void LogsModel::updateRows() {
    const LogsState filter = state();
    QList<LogRow> rows;
    for (qint64 number = m_firstNumber; const Log& entry : m_logs) {
        if (matchesLogFilter(filter, entry)) {
            rows.append({QString::number(number), entry.payload, nameOf(entry.logLevel), entry.dateTime});
        }
        ++number;
    }
    m_rows.setRows(std::move(rows));
    emit changed();
}

} // namespace veltora
