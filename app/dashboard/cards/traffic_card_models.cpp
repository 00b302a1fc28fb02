/*
 * Shapes traffic records for display: speeds and totals become texts, samples become chart points,
 * and totals become ring slices. The values are worked out at each read, from the provider that
 * the model watches.
 */
#include "dashboard/cards/traffic_card_models.h"

#include "state/run_state.h"
#include "storage/records/traffic.h"

namespace veltora {
namespace {

// The number and its unit are read through separate properties; both come from this one
// conversion, so that they fit each other.
TrafficShow shownUp(Container& container) {
    return trafficShowOf(static_cast<double>(container.read(totalTrafficProvider).up));
}

TrafficShow shownDown(Container& container) {
    return trafficShowOf(static_cast<double>(container.read(totalTrafficProvider).down));
}

} // namespace

QString NetworkSpeedModel::speedText() const {
    // A copy: the list read is a temporary.
    const QList<Traffic> samples = container().read(trafficsProvider).items();
    // Before the first sample, a default Traffic stands in, and last() is not called on an empty
    // list.
    return veltora::speedText(samples.isEmpty() ? Traffic() : samples.last());
}

QList<QPointF> NetworkSpeedModel::points() const {
    QList<QPointF> points{{0, 0}, {1, 0}};
    // Held in a variable for the whole loop, which walks over a list that may belong to it.
    const auto traffics = container().read(trafficsProvider);
    // Totals of 300 and 500 give (0,0), (1,0), (2,300) and (3,500). Even without samples there are
    // two points, the fewest that normalizeChartPoints accepts.
    for (double x = 2; const Traffic& sample : traffics.items()) {
        points.append({x++, static_cast<double>(sample.total())});
    }
    return points;
}

void NetworkSpeedModel::start() {
    watch(trafficsProvider);
}

QString TrafficUsageModel::uploadValue() const {
    return shownUp(container()).value;
}

QString TrafficUsageModel::uploadUnit() const {
    return shownUp(container()).unit;
}

QString TrafficUsageModel::downloadValue() const {
    return shownDown(container()).value;
}

QString TrafficUsageModel::downloadUnit() const {
    return shownDown(container()).unit;
}

QList<double> TrafficUsageModel::slices() const {
    const Traffic totals = container().read(totalTrafficProvider);
    // Totals of 0 and 0 give two equal slices of 1.
    return {static_cast<double>(totals.up) + 1, static_cast<double>(totals.down) + 1};
}

void TrafficUsageModel::start() {
    watch(totalTrafficProvider);
}

} // namespace veltora
