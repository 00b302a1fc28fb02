/*
 * Turns lists of numbers into two painted shapes, a filled line and a ring of arcs. A setter keeps
 * the old shape beside the new one and starts the easing; the ticks of the easing ask for a
 * repaint, and painting blends the two shapes by the progress at that moment. The free functions
 * do the geometry without a painter or an item, so they depend on their arguments alone. An easing
 * that is not running counts as finished, so a chart at rest shows its newest data.
 */
#include "dashboard/cards/charts.h"

#include "base/collections.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace veltora {
namespace {

/// The share of the height that the line uses; its baseline lies there.
constexpr double lineShare = 0.7;

// Counts orders of magnitude from 0.1, where the logarithm meets the floor of 0 without a jump:
// 0.1 gives 0, 1 gives 1, and 1000 gives 4. Zero and negative values never reach the logarithm.
double logarithmicLevel(double value) {
    return value >= 0.1 ? std::log10(value) + 1 : 0;
}

// Catches the 0/0 of a flat axis, where the largest and smallest values are equal.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

// Stops first, so that a running easing begins again from its start. Without a duration it never
// runs, and progressOf then reports 1: the new shape shows at once.
void startEasing(QVariantAnimation& easing, int duration) {
    easing.stop();
    easing.setDuration(std::max(duration, 0));
    if (duration > 0) {
        easing.start();
    } else {
        easing.setCurrentTime(0);
    }
}

double progressOf(const QVariantAnimation& easing) {
    return easing.state() == QAbstractAnimation::Running ? easing.currentValue().toDouble() : 1;
}

} // namespace

QList<QPointF> normalizeChartPoints(const QList<QPointF>& points) {
    if (points.size() < 2) {
        return {};
    }
    QPointF low = points.first();
    QPointF high = points.first();
    for (const QPointF& point : points) {
        low = {std::min(low.x(), point.x()), std::min(low.y(), point.y())};
        high = {std::max(high.x(), point.x()), std::max(high.y(), point.y())};
    }
    // Points at y 0, 50 and 200 become 0, 0.25 and 1. If all share one y, they all land on 0, the
    // baseline.
    return mapped(points, [&](const QPointF& point) {
        return QPointF(finiteOrZero((point.x() - low.x()) / (high.x() - low.x())),
                       finiteOrZero((point.y() - low.y()) / (high.y() - low.y())));
    });
}

QList<double> donutDrawnValues(const QList<double>& previous, const QList<double>& next, double progress) {
    if (previous.size() != next.size()) {
        return next;
    }
    // Halfway from 1 to 10000 the levels 1 and 5 meet at 3, which is drawn as 10² + 1 = 101. The
    // added one keeps a slice of value 0 at size 1 instead of vanishing.
    QList<double> drawn;
    for (qsizetype index = 0; index < next.size(); ++index) {
        const double from = logarithmicLevel(previous[index]);
        const double level = from + (logarithmicLevel(next[index]) - from) * progress;
        drawn.append(level > 0 ? std::pow(10, level - 1) + 1 : 1);
    }
    return drawn;
}

QList<DonutArc> donutArcs(const QList<double>& values, double diameter, double strokeWidth) {
    double sum = 0;
    for (const double value : values) {
        sum += value;
    }
    if (values.isEmpty() || sum <= 0 || diameter <= strokeWidth) {
        return {};
    }
    // The angle that one stroke width spans on the circle, and a fifth more. Round caps reach half
    // a stroke past both ends of an arc, so a smaller gap would let neighbours touch. A stroke of
    // 10 on a diameter of 100 gives about 0.24 radians.
    const double gap = 2 * std::asin(std::min(1.0, strokeWidth / diameter)) * 1.2;
    const double available = 2 * std::numbers::pi - static_cast<double>(values.size()) * gap;
    QList<DonutArc> arcs;
    // Minus a quarter turn is twelve o'clock; the half gap centres the opening between the last
    // and the first arc there.
    double start = gap / 2 - std::numbers::pi / 2;
    for (const double value : values) {
        const double sweep = value / sum * available;
        if (sweep <= 0) {
            continue;
        }
        arcs.append({start, sweep});
        start += sweep + gap;
    }
    return arcs;
}

TrafficChart::TrafficChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    m_easing.setStartValue(0.0);
    m_easing.setEndValue(1.0);
    connect(&m_easing, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &TrafficChart::colorChanged, this, [this] { update(); });
}

// Old and new points are both in the unit square, so they can be blended even when their scales
// differ. The raw points are kept for the property.
void TrafficChart::setPoints(const QList<QPointF>& points) {
    m_points = points;
    m_previous = std::exchange(m_current, normalizeChartPoints(points));
    startEasing(m_easing, m_duration);
    update();
    emit pointsChanged();
}

// Pairs points by index. A point with no predecessor stands at its target from the first frame.
QList<QPointF> TrafficChart::drawnPoints() const {
    const double progress = progressOf(m_easing);
    QList<QPointF> drawn;
    for (qsizetype index = 0; index < m_current.size(); ++index) {
        const QPointF& target = m_current[index];
        drawn.append(index < m_previous.size() ? m_previous[index] + (target - m_previous[index]) * progress : target);
    }
    return drawn;
}

void TrafficChart::paint(QPainter* painter) {
    const QList<QPointF> points = drawnPoints();
    if (points.isEmpty()) {
        return;
    }
    const double w = width();
    const double h = height();
    // Flips y, since the painter counts downwards: 1 lands on the top edge and 0 at 70% of the
    // height.
    const auto place = [&](const QPointF& point) { return QPointF(point.x() * w, (1 - point.y()) * lineShare * h); };
    QPainterPath line(place(points.first()));
    // Inner points are control points and the curve runs through the midpoints between them, which
    // rounds the corners. It ends at the midpoint before the last point, so a straight piece has
    // to finish it.
    for (qsizetype index = 1; index + 1 < points.size(); ++index) {
        const QPointF control = place(points[index]);
        line.quadTo(control, (control + place(points[index + 1])) / 2);
    }
    line.lineTo(place(points.last()));

    // A copy, because the line is stroked open while the area must be closed below it.
    QPainterPath area = line;
    area.lineTo(w, h + 4);
    area.lineTo(0, h + 4);
    area.closeSubpath();
    QLinearGradient fill(0, 0, 0, h + 4);
    QColor top = m_color;
    top.setAlpha(97);
    QColor bottom = m_color;
    bottom.setAlpha(15);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);

    painter->setRenderHint(QPainter::Antialiasing);
    if (m_cornerRadius > 0) {
        QPainterPath inside;
        // The rectangle begins one radius above the item, which puts its upper rounding out of
        // view and clips the lower corners alone.
        inside.addRoundedRect(QRectF(0, -m_cornerRadius, w, h + m_cornerRadius), m_cornerRadius, m_cornerRadius);
        painter->setClipPath(inside);
    }
    painter->fillPath(area, fill);
    painter->strokePath(line, QPen(m_color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

DonutChart::DonutChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    m_easing.setStartValue(0.0);
    m_easing.setEndValue(1.0);
    connect(&m_easing, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &DonutChart::colorsChanged, this, [this] { update(); });
}

void DonutChart::setValues(const QList<double>& values) {
    if (values == m_values) {
        return;
    }
    // An interrupted easing starts again from the shape on show, whose values are drawn one larger.
    const bool isEasing = m_easing.state() == QAbstractAnimation::Running;
    // Must come before m_values changes, since drawnValues still reads the old target. The first
    // values are their own start, so they appear without movement.
    m_previous = m_values.isEmpty() ? values
                 : isEasing         ? mapped(drawnValues(), [](double drawn) { return drawn - 1; })
                                    : m_values;
    m_values = values;
    startEasing(m_easing, m_duration);
    update();
    emit valuesChanged();
}

QList<double> DonutChart::drawnValues() const {
    return donutDrawnValues(m_previous, m_values, progressOf(m_easing));
}

void DonutChart::paint(QPainter* painter) {
    const double radius = std::min(width(), height()) / 2;
    // The pen straddles the circle, so half a stroke comes off the radius. In an item of 100 by 80
    // with a stroke of 10 the diameter is 70, and the outer edge just touches the shorter sides.
    const double diameter = (radius - m_strokeWidth / 2) * 2;
    const QList<double> values = drawnValues();
    const QRectF circle(width() / 2 - diameter / 2, height() / 2 - diameter / 2, diameter, diameter);
    painter->setRenderHint(QPainter::Antialiasing);
    qsizetype slice = 0;
    for (const DonutArc& arc : donutArcs(values, diameter, m_strokeWidth)) {
        // donutArcs leaves out slices of no size; passing over them here too keeps each arc on the
        // colour of its own value.
        while (slice < values.size() && values[slice] <= 0) {
            ++slice;
        }
        painter->setPen(QPen(m_colors.value(slice, Qt::gray), m_strokeWidth, Qt::SolidLine, Qt::RoundCap));
        // The painter counts sixteenths of a degree, anticlockwise from three o'clock.
        constexpr double sixteenths = 180 * 16 / std::numbers::pi;
        // The negated angles turn clockwise: a start of −π/2 becomes 1440 sixteenths, which is
        // twelve o'clock.
        painter->drawArc(circle, qRound(-arc.startRadians * sixteenths), qRound(-arc.sweepRadians * sixteenths));
        ++slice;
    }
}

} // namespace veltora
