// The conversions that HCT stands on: sRGB, linear light, CIE L*a*b* and the circle of hues.
#pragma once

#include <QRgb>

#include <array>

namespace veltora::color {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

/// Red, green and blue in linear light, each from 0 to 100.
using LinearRgb = Vector;

inline constexpr Matrix xyzFromLinear{
    {{0.41233895, 0.35762064, 0.18051042}, {0.2126, 0.7152, 0.0722}, {0.01932141, 0.11916382, 0.95034478}}};
inline constexpr Vector whiteD65{95.047, 100.0, 108.883};

double dot(const Vector& a, const Vector& b);
Vector transformed(const Matrix& matrix, const Vector& vector);
Matrix inverse(const Matrix& matrix);

/// Between an sRGB channel, from 0 to 255 and not rounded, and linear light.
double linearized(double channel);
double delinearized(double light);

LinearRgb linearOf(QRgb rgb);
QRgb rgbOf(const LinearRgb& linear);

/// Luminance is Y and tone is L*, both from 0 to 100.
double luminanceOf(const LinearRgb& linear);
double luminanceOfTone(double tone);
double toneOfLuminance(double luminance);

/// L*, a* and b*.
Vector labOf(QRgb rgb);

/// The same angle, from 0 up to 360.
double wrappedDegrees(double degrees);

} // namespace veltora::color
