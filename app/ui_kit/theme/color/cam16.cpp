// The symbols and constants are those of Li et al., "Comprehensive color solutions: CAM16, CAT16, and CAM16-UCS".
#include "ui_kit/theme/color/cam16.h"

#include <QtMath>

namespace veltora::color {
namespace {

constexpr Matrix conesFromXyz{
    {{0.401288, 0.650173, -0.051461}, {-0.250268, 1.204414, 0.045854}, {-0.002079, 0.048952, 0.953127}}};

// Rises ever more slowly towards 400, so a cone of 1 gives about 14.2. The power takes the
// magnitude and the sign is put back, since a negative base would yield NaN.
double compressed(double cone) {
    const double power = std::pow(std::abs(cone), 0.42);
    return std::copysign(400 * power / (power + 27.13), cone);
}

// Undoes `compressed`: 14.2 leads back to about 1. A magnitude above 400, which no cone produces,
// would make the quotient negative, so it is held at 0.
double expanded(double response) {
    const double power = std::max(0.0, 27.13 * std::abs(response) / (400 - std::abs(response)));
    return std::copysign(std::pow(power, 1 / 0.42), response);
}

/// What the viewing conditions contribute, worked out once.
struct Conditions {
    // The order matters: `responsesOf` reads `gains`, so they must be filled before
    // `whiteAchromatic` is worked out. The two inverse matrices are ready by then through their
    // member initialisers.
    Conditions() {
        // Tone 50 has a luminance of about 18.4, so n is about 0.184.
        const double n = luminanceOfTone(50) / 100;
        const double adaptingLuminance = 200 / M_PI * n;
        const double d = 1 - std::exp((-adaptingLuminance - 42) / 92) / 3.6;
        const double k4 = std::pow(5 * adaptingLuminance + 1, -4);
        const double fl = k4 * adaptingLuminance + 0.1 * std::pow(1 - k4, 2) * std::cbrt(5 * adaptingLuminance);

        const Vector white = transformed(conesFromXyz, whiteD65);
        for (int cone = 0; cone < 3; ++cone) {
            // The division by 100 belongs to the light level `fl`; folding it in here lets
            // `compressed` take the product as it is.
            gains[cone] = (d * 100 / white[cone] + 1 - d) * fl / 100;
        }
        whiteAchromatic = achromaticOf(responsesOf(whiteD65));
        lightnessExponent = 0.69 * (1.48 + std::sqrt(n));
        chromaScale = std::pow(1.64 - std::pow(0.29, n), 0.73);
        ncb = 0.725 / std::pow(n, 0.2);
    }

    Vector responsesOf(const Vector& xyz) const {
        const Vector cones = transformed(conesFromXyz, xyz);
        return {compressed(cones[0] * gains[0]), compressed(cones[1] * gains[1]), compressed(cones[2] * gains[2])};
    }

    LinearRgb linearOfResponses(const Vector& responses) const {
        const Vector cones{expanded(responses[0]) / gains[0], expanded(responses[1]) / gains[1],
                           expanded(responses[2]) / gains[2]};
        return transformed(linearFromXyz, transformed(xyzFromCones, cones));
    }

    // The 0.1 that CAM16 adds to each response is left out throughout. It cancels here and in a
    // and b, whose weights sum to 0, and comes back only as 0.305, which is 0.1 times 1 + 1 +
    // 1.05.
    static double achromaticOf(const Vector& responses) { return dot({2, 1, 0.05}, responses); }

    double eccentricityAt(double radians) const { return 50000.0 / 13 * ncb * (std::cos(radians + 2) + 3.8) / 4; }

    Matrix xyzFromCones = inverse(conesFromXyz);
    Matrix linearFromXyz = inverse(xyzFromLinear);
    /// The adaptation of each cone to the white and to the level of light.
    Vector gains;
    double whiteAchromatic;
    double lightnessExponent;
    double chromaScale;
    double ncb;
};

const Conditions& conditions() {
    // Built on the first call and shared by both conversions, which must use the same conditions
    // to be inverses.
    static const Conditions standard;
    return standard;
}

} // namespace

Cam16 cam16Of(const LinearRgb& linear) {
    const Conditions& viewing = conditions();
    const Vector responses = viewing.responsesOf(transformed(xyzFromLinear, linear));
    const double a = dot({11, -12, 1}, responses) / 11;
    const double b = dot({1, 1, -2}, responses) / 9;
    const double radians = std::atan2(b, a);

    const double j = std::pow(Conditions::achromaticOf(responses) / viewing.whiteAchromatic, viewing.lightnessExponent);
    // Black has responses of 0, and the 0.305 keeps this from being 0 / 0: chroma and lightness
    // both come out as 0.
    const double t = viewing.eccentricityAt(radians) * std::hypot(a, b) / (dot({1, 1, 1.05}, responses) + 0.305);
    return {.hue = wrappedDegrees(qRadiansToDegrees(radians)),
            .chroma = std::pow(t, 0.9) * viewing.chromaScale * std::sqrt(j),
            .lightness = 100 * j};
}

// Runs `cam16Of` backwards: lightness gives the achromatic response, chroma gives t, and from
// these and the hue follow a and b, then the cones.
LinearRgb linearOf(const Cam16& color) {
    const Conditions& viewing = conditions();
    const double radians = qDegreesToRadians(color.hue);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);

    const double j = color.lightness / 100;
    // Lightness 0 would divide by zero; with t at 0 the result is black, whatever the chroma.
    const double t = j > 0 ? std::pow(color.chroma / std::sqrt(j) / viewing.chromaScale, 1 / 0.9) : 0;
    const double achromatic = viewing.whiteAchromatic * std::pow(j, 1 / viewing.lightnessExponent);
    // The length of (a, b). The weighted sum under t equals achromatic - (11a + 108b) / 23, so
    // with a = gamma * cosine and b = gamma * sine the equation for t is linear in gamma and needs
    // no iteration.
    const double gamma =
        23 * (achromatic + 0.305) * t / (23 * viewing.eccentricityAt(radians) + 11 * t * cosine + 108 * t * sine);

    // Inverts the sums for achromatic, a and b. The common divisor 1403 is applied to the
    // opponents instead, which keeps the entries whole.
    constexpr Matrix responsesFromOpponents{{{460, 451, 288}, {460, -891, -261}, {460, -220, -6300}}};
    const Vector opponents{achromatic / 1403, gamma * cosine / 1403, gamma * sine / 1403};
    return viewing.linearOfResponses(transformed(responsesFromOpponents, opponents));
}

} // namespace veltora::color
