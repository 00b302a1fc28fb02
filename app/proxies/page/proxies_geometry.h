// The sizes and scroll positions of the proxies page, which its two layouts and the pinned header share.
#pragma once

#include "state/proxies/proxies_view.h"
#include "ui_kit/theme/text_theme.h"

namespace veltora {

/// Where each list of the proxies page was left, by its storage key, for the whole run: a list finds its place again
/// after it has been built anew, as when the layout switches.
extern const State<QHash<QString, double>> scrollPositionsProvider;

/// What a node card of that type takes, which is what the card lays itself out in.
double proxyCardHeight(const TextMetrics& metrics, ProxyCardType type);
double groupHeaderHeight(const TextMetrics& metrics);

/// The last header at or above the position; -1 above the first, or without headers. `offsets` rise.
int findHeaderIndex(const QList<double>& offsets, double position);
/// Which header is pinned at that scroll position, and how far the next one pushes it up.
ProxiesListHeaderSelectorState computeHeaderState(const QList<double>& offsets, double position, double headerHeight);

struct ScrollState {
    double position = 0;
    double viewportHeight = 0;
    double maximum = 0;
};

/// Where to scroll so that a header between `top` and `bottom` is in view; the position itself when it is already.
double revealTarget(double top, double bottom, const ScrollState& scroll);

/// How far below the start of a grid lies the row of the node at `index`, less a little of the gap above it.
double selectedRowOffset(int index, int columns, double rowHeight);

} // namespace veltora
