/*
 * Turns text metrics, header offsets and scroll state into heights and scroll targets, by
 * arithmetic on what is handed in. computeHeaderState builds on findHeaderIndex, and both need
 * rising offsets. The only shared state is the store of saved positions, which starts empty.
 */
#include "proxies/page/proxies_geometry.h"

namespace veltora {

const State<QHash<QString, double>> scrollPositionsProvider{"scrollPositionsProvider", {}};

double proxyCardHeight(const TextMetrics& metrics, ProxyCardType type) {
    const double base = 2 * metrics.bodyMediumHeight + metrics.bodySmallHeight + 28;
    switch (type) {
    case ProxyCardType::expand:
        return base + metrics.labelSmallHeight + 6;
    case ProxyCardType::shrink:
        return base;
    case ProxyCardType::min:
        return base - metrics.bodyMediumHeight;
    }
    return base;
}

double groupHeaderHeight(const TextMetrics& metrics) {
    return metrics.titleMediumHeight + metrics.bodyMediumHeight + 26;
}

int findHeaderIndex(const QList<double>& offsets, double position) {
    if (offsets.isEmpty() || position < offsets.first()) {
        return -1;
    }
    const auto after = std::ranges::upper_bound(offsets, position);
    return static_cast<int>(after - offsets.begin()) - 1;
}

ProxiesListHeaderSelectorState computeHeaderState(const QList<double>& offsets, double position, double headerHeight) {
    const int index = findHeaderIndex(offsets, position);
    double push = 0;
    if (index + 1 < offsets.size()) {
        const double next = offsets[index + 1];
        // The pinned header stands 8 above the list's first row and has 8 below it.
        const double start = next - headerHeight - 8;
        // With the next header at 200 and a height of 50, the push starts at 142, so position 160
        // gives 18.
        if (position > start && position < next) {
            push = position - start;
        }
    }
    return {.offset = std::max(0.0, push), .currentIndex = index};
}

double revealTarget(double top, double bottom, const ScrollState& scroll) {
    const double start = scroll.position;
    const double end = scroll.position + scroll.viewportHeight;
    double target = start;
    if (start <= top && bottom <= end) {
        return start;
    }
    if (bottom > start) {
        const double candidate = bottom - scroll.viewportHeight + 24;
        // A header cut off below is brought up to end 24 above the viewport's end: at position 100
        // with a viewport of 400, one from 480 to 540 gives 540 - 400 + 24 = 164. One cut off
        // above is aligned by its top.
        target = top >= end || std::abs(bottom - start) >= std::abs(end - top) ? candidate : top;
    } else {
        target = top;
    }
    return std::clamp(target, 0.0, std::max(0.0, scroll.maximum));
}

double selectedRowOffset(int index, int columns, double rowHeight) {
    const int row = std::max(0, index) / std::max(1, columns);
    // Index 7 in 3 columns is row 2, which at a height of 60 gives 120 + 8 = 128. Row 0 gives -8,
    // so callers add their own lead or clamp.
    return row * rowHeight + (row - 1) * 8;
}

} // namespace veltora
