#include "storage/records/traffic.h"

#include <cmath>

namespace veltora {

TrafficShow trafficShowOf(double bytes) {
    constexpr double step = 1024;
    auto unit = valuesOf<TrafficUnit>().begin();
    for (; bytes >= step && *unit != TrafficUnit::TB; ++unit) {
        bytes /= step;
    }
    QString value = QString::number(std::round(bytes * 10) / 10, 'f', 1);
    if (value.endsWith(".0")) {
        value.chop(2);
    }
    return {.value = value, .unit = nameOf(*unit)};
}

QString trafficShowText(const TrafficShow& show) {
    return show.value + show.unit;
}

QString speedText(const Traffic& traffic) {
    return QString("↑ %1/s   ↓ %2/s")
        .arg(trafficShowText(trafficShowOf(traffic.up)), trafficShowText(trafficShowOf(traffic.down)));
}

} // namespace veltora
