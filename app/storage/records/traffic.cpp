#include "storage/records/traffic.h"

#include <cmath>

namespace veltora {
namespace {

std::pair<double, QString> inLargestUnit(double bytes) {
    constexpr double step = 1024;
    auto unit = valuesOf<TrafficUnit>().begin();
    for (; bytes >= step && *unit != TrafficUnit::TB; ++unit) {
        bytes /= step;
    }
    return {bytes, nameOf(*unit)};
}

} // namespace

TrafficShow trafficShowOf(double bytes) {
    const auto [amount, unit] = inLargestUnit(bytes);
    QString value = QString::number(std::round(amount * 10) / 10, 'f', 1);
    if (value.endsWith(".0")) {
        value.chop(2);
    }
    return {.value = value, .unit = unit};
}

QString trafficShowText(const TrafficShow& show) {
    return show.value + show.unit;
}

QString formatTrafficAmount(double bytes) {
    const TrafficShow show = trafficShowOf(bytes);
    return show.value + ' ' + show.unit;
}

QString speedText(const Traffic& traffic) {
    return QString("↑ %1/s   ↓ %2/s")
        .arg(trafficShowText(trafficShowOf(traffic.up)), trafficShowText(trafficShowOf(traffic.down)));
}

QString traySpeedText(const Traffic& traffic) {
    const auto lineOf = [](qint64 bytes) {
        const auto [amount, unit] = inLargestUnit(static_cast<double>(bytes));
        return QString("%1 %2/s").arg(std::llround(amount)).arg(unit);
    };
    return lineOf(traffic.up) + '\n' + lineOf(traffic.down);
}

} // namespace veltora
