/*
 * Converts colours between 8-bit sRGB, linear light, XYZ and L*a*b*, with linear light and XYZ on
 * a scale where white has a luminance of 100. The functions keep no state, and each pair of
 * opposite conversions switches formula at the same point, so that one undoes the other.
 */
#include "ui_kit/theme/color/color_math.h"

#include <cmath>

namespace veltora::color {
namespace {

constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

double labCurve(double ratio) {
    // Both branches give 24 / 116 at `labEpsilon`, which is tone 8, so the curve has no jump
    // there.
    return ratio > labEpsilon ? std::cbrt(ratio) : (labKappa * ratio + 16) / 116;
}

Vector cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

} // namespace

double dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector transformed(const Matrix& matrix, const Vector& vector) {
    return {dot(matrix[0], vector), dot(matrix[1], vector), dot(matrix[2], vector)};
}

Matrix inverse(const Matrix& matrix) {
    // Each cross product of two rows is a column of the inverse, still to be divided by the
    // determinant, which must not be 0. The loop below turns these columns into rows.
    const Matrix columns{cross(matrix[1], matrix[2]), cross(matrix[2], matrix[0]), cross(matrix[0], matrix[1])};
    const double determinant = dot(matrix[0], columns[0]);
    Matrix result;
    for (int row = 0; row < 3; ++row) {
        result[row] = {columns[0][row] / determinant, columns[1][row] / determinant, columns[2][row] / determinant};
    }
    return result;
}

double linearized(double channel) {
    const double level = channel / 255;
    // Channel 128 gives about 21.6 and 255 gives 100. The threshold is 0.0031308 * 12.92, the
    // point where `delinearized` switches.
    return 100 * (level <= 0.040449936 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4));
}

double delinearized(double light) {
    const double level = light / 100;
    // Negative light from outside sRGB takes the straight branch, so it never reaches the power,
    // which would give NaN.
    return 255 * (level <= 0.0031308 ? level * 12.92 : 1.055 * std::pow(level, 1 / 2.4) - 0.055);
}

LinearRgb linearOf(QRgb rgb) {
    return {linearized(qRed(rgb)), linearized(qGreen(rgb)), linearized(qBlue(rgb))};
}

QRgb rgbOf(const LinearRgb& linear) {
    // Clamping comes first, as `qRgb` keeps only the low 8 bits of a channel and 256 would turn
    // into 0.
    const auto channel = [](double light) { return qRound(std::clamp(delinearized(light), 0.0, 255.0)); };
    return qRgb(channel(linear[0]), channel(linear[1]), channel(linear[2]));
}

double luminanceOf(const LinearRgb& linear) {
    // The second row of the matrix yields Y, and its weights sum to 1.
    return dot(xyzFromLinear[1], linear);
}

double luminanceOfTone(double tone) {
    const double cube = std::pow((tone + 16) / 116, 3);
    return 100 * (cube > labEpsilon ? cube : tone / labKappa);
}

double toneOfLuminance(double luminance) {
    return 116 * labCurve(luminance / 100) - 16;
}

Vector labOf(QRgb rgb) {
    const Vector xyz = transformed(xyzFromLinear, linearOf(rgb));
    const double x = labCurve(xyz[0] / whiteD65[0]);
    const double y = labCurve(xyz[1] / whiteD65[1]);
    const double z = labCurve(xyz[2] / whiteD65[2]);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double wrappedDegrees(double degrees) {
    // `fmod` keeps the sign: -30 stays -30 and becomes 330 below, while 390 becomes 30.
    const double rest = std::fmod(degrees, 360);
    return rest < 0 ? rest + 360 : rest;
}

} // namespace veltora::color
