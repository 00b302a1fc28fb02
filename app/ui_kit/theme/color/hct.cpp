#include "ui_kit/theme/color/hct.h"

#include "ui_kit/theme/color/cam16.h"

#include <QVarLengthArray>

#include <cmath>

namespace veltora {
namespace {

using namespace color;

/// Newton's method on the lightness, until the luminance fits. None when the colour lies outside sRGB.
std::optional<LinearRgb> solveInsideGamut(double hue, double chroma, double luminance) {
    Cam16 guess{.hue = hue, .chroma = chroma, .lightness = 11 * std::sqrt(luminance)};
    for (int round = 1;; ++round) {
        const LinearRgb linear = linearOf(guess);
        const double reached = luminanceOf(linear);
        if (std::ranges::min(linear) < 0 || !(reached > 0)) {
            return std::nullopt;
        }
        if (round == 5 || std::abs(reached - luminance) < 0.002) {
            return std::ranges::max(linear) > 100.01 ? std::nullopt : std::optional(linear);
        }
        guess.lightness -= (reached - luminance) * guess.lightness / (2 * reached);
    }
}

/// The corners of the polygon in which the plane of one luminance cuts the RGB cube.
QVarLengthArray<LinearRgb, 12> cornersAt(double luminance) {
    QVarLengthArray<LinearRgb, 12> corners;
    for (int axis = 0; axis < 3; ++axis) {
        for (int edge = 0; edge < 4; ++edge) {
            LinearRgb point{};
            point[(axis + 1) % 3] = edge < 2 ? 0 : 100;
            point[(axis + 2) % 3] = edge % 2 == 0 ? 0 : 100;
            point[axis] = (luminance - luminanceOf(point)) / xyzFromLinear[1][axis];
            if (point[axis] >= 0 && point[axis] <= 100) {
                corners.append(point);
            }
        }
    }
    return corners;
}

bool areInCyclicOrder(double first, double second, double third) {
    return wrappedDegrees(second - first) < wrappedDegrees(third - first);
}

/// A stretch of that polygon's outline which holds the hue that is sought.
struct Bracket {
    /// Moves one end to `point`, which lies between the two. True when that was the right end.
    bool narrow(const LinearRgb& point, double pointHue) {
        const bool isBefore = areInCyclicOrder(leftHue, hue, pointHue);
        (isBefore ? right : left) = point;
        (isBefore ? rightHue : leftHue) = pointHue;
        return isBefore;
    }

    double hue;
    LinearRgb left;
    LinearRgb right;
    double leftHue;
    double rightHue;
};

Bracket sideHolding(double hue, double luminance) {
    const auto corners = cornersAt(luminance);
    const double firstHue = cam16Of(corners[0]).hue;
    Bracket side{hue, corners[0], corners[0], firstHue, firstHue};
    for (qsizetype index = 1; index < corners.size(); ++index) {
        const double cornerHue = cam16Of(corners[index]).hue;
        if (index == 1 || areInCyclicOrder(side.leftHue, cornerHue, side.rightHue)) {
            side.narrow(corners[index], cornerHue);
        }
    }
    return side;
}

LinearRgb between(const LinearRgb& from, const LinearRgb& to, double share) {
    return {std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share), std::lerp(from[2], to[2], share)};
}

/// Bisects over the steps at which one 8-bit channel changes, until both ends round alike. Step n is at n + 0.5.
void narrowAlong(int axis, Bracket& side) {
    const double from = delinearized(side.left[axis]) - 0.5;
    const double to = delinearized(side.right[axis]) - 0.5;
    double leftStep = from < to ? std::floor(from) : std::ceil(from);
    double rightStep = from < to ? std::ceil(to) : std::floor(to);
    while (std::abs(rightStep - leftStep) > 1) {
        const double step = std::floor((leftStep + rightStep) / 2);
        const double share = (linearized(step + 0.5) - side.left[axis]) / (side.right[axis] - side.left[axis]);
        const LinearRgb point = between(side.left, side.right, share);
        (side.narrow(point, cam16Of(point).hue) ? rightStep : leftStep) = step;
    }
}

/// The most colourful sRGB colour of a hue and luminance.
LinearRgb solveOnGamutEdge(double hue, double luminance) {
    Bracket side = sideHolding(hue, luminance);
    for (int axis = 0; axis < 3; ++axis) {
        narrowAlong(axis, side);
    }
    return between(side.left, side.right, 0.5);
}

QRgb solve(double hue, double chroma, double tone) {
    const double luminance = luminanceOfTone(tone);
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999) {
        return rgbOf({luminance, luminance, luminance});
    }
    const auto exact = solveInsideGamut(hue, chroma, luminance);
    return rgbOf(exact ? *exact : solveOnGamutEdge(hue, luminance));
}

} // namespace

Hct::Hct(QRgb rgb) : m_rgb(rgb | 0xFF000000) {
    const LinearRgb linear = linearOf(rgb);
    const Cam16 appearance = cam16Of(linear);
    m_hue = appearance.hue;
    m_chroma = appearance.chroma;
    m_tone = toneOfLuminance(luminanceOf(linear));
}

Hct::Hct(double hue, double chroma, double tone) : Hct(solve(wrappedDegrees(hue), chroma, tone)) {}

} // namespace veltora
