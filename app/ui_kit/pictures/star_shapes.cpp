/*
 * Paints three shapes from their properties, and repaints whenever one of these changes.
 * `StarShape` builds its outline around the origin and then scales it to the item, `MorphingStar`
 * samples a wave around a circle at the item's own size, and `ProgressRing` strokes an arc over a
 * full ellipse. The two stars share `polar`, whose angles run clockwise.
 */
#include "ui_kit/pictures/star_shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace veltora {
namespace {

/// Zero degrees point up.
QPointF polar(double radius, double degrees) {
    return QLineF::fromPolar(radius, 90 - degrees).p2();
}

} // namespace

StarShape::StarShape() {
    setAntialiasing(true);
    connect(this, &StarShape::changed, this, [this] { update(); });
}

void StarShape::paint(QPainter* painter) {
    const auto corner = [this](int index) {
        // Even indices are points and odd ones valleys; five points put them 36 degrees apart.
        // Index -1 gives a remainder of -1, so it is rightly a valley.
        return polar(index % 2 == 0 ? 1 : m_innerRadiusRatio, m_turn + 180.0 * index / m_points);
    };
    QPainterPath star;
    for (int index = 0; index < 2 * m_points; ++index) {
        const double rounding = index % 2 == 0 ? m_pointRounding : m_valleyRounding;
        // The curve begins and ends at this share of the two edges, with the corner as its control
        // point; at 0 it shrinks to the sharp corner.
        const QPointF start = QLineF(corner(index), corner(index - 1)).pointAt(rounding);
        index == 0 ? star.moveTo(start) : star.lineTo(start);
        star.quadTo(corner(index), QLineF(corner(index), corner(index + 1)).pointAt(rounding));
    }

    const QRectF bounds = star.boundingRect();
    // For bounds of 2 by 2 in an item of 200 by 100, `fit` is 50. A squash of 0.5 then scales by
    // 75 across and 50 down.
    const double fit = std::min(width() / bounds.width(), height() / bounds.height());
    painter->translate(boundingRect().center());
    painter->scale(std::lerp(fit, width() / bounds.width(), m_squash),
                   std::lerp(fit, height() / bounds.height(), m_squash));
    painter->fillPath(star.translated(-bounds.center()), m_color);
}

MorphingStar::MorphingStar() {
    setAntialiasing(true);
    connect(this, &MorphingStar::changed, this, [this] { update(); });
}

void MorphingStar::paint(QPainter* painter) {
    constexpr double depth = 0.14;
    const double fewer = std::floor(m_points);
    QPolygonF outline;
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const double angle = qDegreesToRadians(degrees);
        // Blending two whole frequencies keeps the outline closed at 360 degrees, which a
        // fractional one would not. At 6.25 points, the wave is three quarters of six points and
        // one quarter of seven.
        const double wave = std::lerp(std::cos(fewer * angle), std::cos((fewer + 1) * angle), m_points - fewer);
        outline << boundingRect().center() + polar(width() / 2 * (1 - depth + depth * wave), degrees);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawPolygon(outline);
}

ProgressRing::ProgressRing() {
    setAntialiasing(true);
    connect(this, &ProgressRing::changed, this, [this] { update(); });
}

void ProgressRing::paint(QPainter* painter) {
    const double thickness = std::max(2.0, width() / 9);
    // A pen straddles its line, so the ring moves in by half the thickness to stay inside the
    // item.
    const QRectF ring = boundingRect().adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    QColor track = m_color;
    track.setAlphaF(0.2);
    painter->setPen(QPen(track, thickness));
    painter->drawEllipse(ring);
    painter->setPen(QPen(m_color, thickness, Qt::SolidLine, Qt::RoundCap));
    // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(ring, 90 * 16, -static_cast<int>(std::clamp(m_value, 0.0, 1.0) * 360 * 16));
}

} // namespace veltora
