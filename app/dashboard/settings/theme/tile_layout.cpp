/*
 * Works out row counts and item widths from the width alone, without state.
 */
#include "dashboard/settings/theme/tile_layout.h"

#include <algorithm>
#include <cmath>

namespace veltora {

int TileLayout::colorTilesPerRow(double width) {
    return std::max(3, static_cast<int>(std::ceil(width / 96)));
}

int TileLayout::toneSwatchesPerRow(double width) {
    return std::clamp(static_cast<int>(std::floor(width / 40)), 1, 11);
}

int TileLayout::schemeSwatchesPerRow(double width) {
    return std::clamp(static_cast<int>(std::floor(width / 68)), 1, 8);
}

double TileLayout::side(double width, int count, double gap) {
    // `count` must not be 0. Five tiles in 400 with gaps of 16 get (400 - 64) / 5 = 67.2.
    return (width - (count - 1) * gap) / count;
}

} // namespace veltora
