// The two charts of the dashboard cards: the line of recent speeds and the ring of upload and download totals. Each
// eases from the shape it shows to a new one, and draws itself with a painter, which every backend renders.
#pragma once

#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

/// Scaled into the unit square by the smallest and largest x and y; empty for fewer than two points.
QList<QPointF> normalizeChartPoints(const QList<QPointF>& points);

/// The slices drawn at `progress` of the easing from `previous` to `next`, which runs on a logarithmic scale so that a
/// jump across orders of magnitude passes through each evenly. Lists of different lengths give `next`.
QList<double> donutDrawnValues(const QList<double>& previous, const QList<double>& next, double progress);

/// One arc for each slice, `value` the slice's size. A slice of no size takes no gap either.
struct DonutArc {
    double startRadians = 0;
    double sweepRadians = 0;
};
QList<DonutArc> donutArcs(const QList<double>& values, double diameter, double strokeWidth);

class TrafficChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    Q_PROPERTY(int duration MEMBER m_duration NOTIFY durationChanged)
    /// Of the card's lower corners, which the chart reaches.
    Q_PROPERTY(double cornerRadius MEMBER m_cornerRadius NOTIFY colorChanged)

public:
    explicit TrafficChart(QQuickItem* parent = nullptr);

    QList<QPointF> points() const { return m_points; }
    void setPoints(const QList<QPointF>& points);
    void paint(QPainter* painter) override;

signals:
    void pointsChanged();
    void colorChanged();
    void durationChanged();

private:
    QList<QPointF> drawnPoints() const;

    QList<QPointF> m_points;
    QList<QPointF> m_current;
    QList<QPointF> m_previous;
    QColor m_color;
    int m_duration = 0;
    double m_cornerRadius = 0;
    QVariantAnimation m_easing;
};

class DonutChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QList<QColor> colors MEMBER m_colors NOTIFY colorsChanged)
    Q_PROPERTY(double strokeWidth MEMBER m_strokeWidth NOTIFY colorsChanged)
    Q_PROPERTY(int duration MEMBER m_duration NOTIFY durationChanged)

public:
    explicit DonutChart(QQuickItem* parent = nullptr);

    QList<double> values() const { return m_values; }
    void setValues(const QList<double>& values);
    QList<double> drawnValues() const;
    void paint(QPainter* painter) override;

signals:
    void valuesChanged();
    void colorsChanged();
    void durationChanged();

private:
    QList<double> m_values;
    QList<double> m_previous;
    QList<QColor> m_colors;
    double m_strokeWidth = 10;
    int m_duration = 300;
    QVariantAnimation m_easing;
};

} // namespace veltora
