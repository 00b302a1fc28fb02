#include "panel/traffic/traffic_details_model.h"

#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "panel/data/panel_providers.h"
#include "storage/records/traffic.h"

namespace veltora {
namespace {

QString dayText(const std::optional<QDateTime>& time) {
    return time ? time->toString(Qt::ISODate).left(10) : messages::unknown();
}

/// Kept on one line with its unit where the row wraps.
QString unbroken(QString amount) {
    return amount.replace(' ', QChar(0x00A0));
}

} // namespace

qint64 billedTraffic(const TrafficLogEntry& entry) {
    return std::llround((static_cast<double>(entry.upload) + static_cast<double>(entry.download)) * entry.rate);
}

bool isSameDay(const std::optional<QDateTime>& one, const std::optional<QDateTime>& other) {
    return one.has_value() == other.has_value() && (!one || one->date() == other->date());
}

void TrafficDetailsModel::refresh() {
    trafficLogProvider.invalidate(container());
}

void TrafficDetailsModel::start() {
    m_state.follow(container(), trafficLogProvider(), [this] { refresh(); });
    listen(trafficLogProvider(), [this] { update(); });
    keep(onMessageLocaleChanged([this] { update(); }));
    update();
}

void TrafficDetailsModel::update() {
    const AsyncValue<QList<TrafficLogEntry>> value = container().read(trafficLogProvider());
    const QList<TrafficLogEntry> log = value.data.value_or(QList<TrafficLogEntry>());
    m_isRefreshing = value.data && value.isLoading;
    qint64 upload = 0;
    qint64 download = 0;
    qint64 billed = 0;
    QList<TrafficRow> rows;
    for (qsizetype index = 0; index < log.size(); ++index) {
        const TrafficLogEntry& entry = log[index];
        upload += entry.upload;
        download += entry.download;
        billed += billedTraffic(entry);
        rows.append({.key = QString::number(index),
                     .date = dayText(entry.recordAt),
                     .amounts = messages::upload() + ' ' + unbroken(formatTrafficAmount(entry.upload)) + "  ·  " +
                                messages::download() + ' ' + unbroken(formatTrafficAmount(entry.download)),
                     .billed = formatTrafficAmount(billedTraffic(entry)),
                     .rate = messages::trafficMultiplier() + " ×" + QString::number(entry.rate, 'f', 2),
                     .startsDay = index > 0 && !isSameDay(log[index - 1].recordAt, entry.recordAt)});
    }
    m_entries.setRows(rows);
    m_totals = {formatTrafficAmount(upload), formatTrafficAmount(download), formatTrafficAmount(billed)};
    emit changed();
}

} // namespace veltora
