// Contrast ratios, as WCAG defines them, between tones.
#pragma once

namespace veltora::color {

/// From 1 for equal tones to 21 for black and white.
double contrastOfTones(double first, double second);

/// The nearest tone that has `ratio` against `background`, or the best that there is. Light is preferred on a dark or
/// middle background, and dark on a light one.
double foregroundTone(double background, double ratio);

/// `tone` when it has `ratio` against `background`, else `foregroundTone`.
double legibleTone(double tone, double background, double ratio);

} // namespace veltora::color
