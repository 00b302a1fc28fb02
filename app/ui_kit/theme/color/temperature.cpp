#include "ui_kit/theme/color/temperature.h"

#include "ui_kit/theme/color/color_math.h"

#include <QtMath>

namespace veltora::color {
namespace {

struct Sample {
    /// The warmth of Ou, Woodcock and Wright, which peaks at the orange of L*a*b*.
    explicit Sample(const Hct& sampled) : color(sampled) {
        const auto [tone, a, b] = labOf(sampled.rgb());
        warmth = -0.5 + 0.02 * std::pow(std::hypot(a, b), 1.07) * std::cos(std::atan2(b, a) - qDegreesToRadians(50.0));
    }

    Hct color;
    double warmth;
};

/// The colour's chroma and tone at each whole hue from 0 to 360.
std::vector<Sample> wheelOf(const Hct& color) {
    std::vector<Sample> wheel;
    for (int hue = 0; hue <= 360; ++hue) {
        wheel.emplace_back(Hct(hue, color.chroma(), color.tone()));
    }
    return wheel;
}

bool isOnArc(double hue, double from, double to) {
    return from < to ? from <= hue && hue <= to : from <= hue || hue <= to;
}

} // namespace

Hct complementOf(const Hct& color) {
    std::vector<Sample> samples = wheelOf(color);
    const Sample own = samples.emplace_back(color);
    const auto [coldest, warmest] = std::ranges::minmax(samples, {}, &Sample::warmth);
    const double wanted = coldest.warmth + warmest.warmth - own.warmth;

    // Two arcs join the extremes. The complement lies on the one that the colour does not.
    double from = coldest.color.hue();
    double to = warmest.color.hue();
    if (isOnArc(color.hue(), from, to)) {
        std::swap(from, to);
    }
    const Sample* best = &samples[qRound(from)];
    for (int step = 1; step <= 360; ++step) {
        const double hue = wrappedDegrees(from + step);
        const Sample& candidate = samples[qRound(hue)];
        if (isOnArc(hue, from, to) && std::abs(candidate.warmth - wanted) < std::abs(best->warmth - wanted)) {
            best = &candidate;
        }
    }
    return best->color;
}

Hct analogousTo(const Hct& color) {
    const std::vector<Sample> wheel = wheelOf(color);
    const int start = qRound(color.hue());
    const auto at = [&](int step) -> const Sample& { return wheel[(start + step) % 360]; };

    // How much the warmth has changed, up or down, after each step round the wheel.
    std::array<double, 360> travelled{};
    for (int step = 1; step < 360; ++step) {
        travelled[step] = travelled[step - 1] + std::abs(at(step).warmth - at(step - 1).warmth);
    }
    const auto reached = std::lower_bound(travelled.begin() + 1, travelled.end(), travelled.back() / 6);
    return at(reached - travelled.begin()).color;
}

} // namespace veltora::color
