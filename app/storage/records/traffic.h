// A traffic sample, and how byte counts and speeds are shown.
#pragma once

#include "base/record.h"

namespace veltora {

/// Bytes per second in a speed sample, bytes so far in a total.
struct Traffic {
    qint64 up = 0;
    qint64 down = 0;

    qint64 total() const { return up + down; }
    bool operator==(const Traffic&) const = default;
};
BOOST_DESCRIBE_STRUCT(Traffic, (), (up, down))

BOOST_DEFINE_ENUM_CLASS(TrafficUnit, B, KB, MB, GB, TB)

struct TrafficShow {
    QString value;
    QString unit;
    bool operator==(const TrafficShow&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrafficShow, (), (value, unit))

/// At most one decimal, rounded half up, in units of 1024.
TrafficShow trafficShowOf(double bytes);

/// "1.5KB"
QString trafficShowText(const TrafficShow& show);

/// "1.5 KB"
QString formatTrafficAmount(double bytes);

/// "↑ 1.5KB/s   ↓ 20MB/s"
QString speedText(const Traffic& traffic);

/// "2 KB/s" above "20 MB/s", upload first, in whole units.
QString traySpeedText(const Traffic& traffic);

} // namespace veltora
