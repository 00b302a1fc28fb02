// The painted shapes of the kit: the backdrop of an illustration, the star of the loading indicator, and its ring.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace veltora {

/// A star polygon with rounded points and valleys.
class StarShape : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(int points MEMBER m_points NOTIFY changed)
    Q_PROPERTY(double innerRadiusRatio MEMBER m_innerRadiusRatio NOTIFY changed)
    /// The share of each edge that the curve of a point, and of a valley, takes.
    Q_PROPERTY(double pointRounding MEMBER m_pointRounding NOTIFY changed)
    Q_PROPERTY(double valleyRounding MEMBER m_valleyRounding NOTIFY changed)
    /// Degrees.
    Q_PROPERTY(double turn MEMBER m_turn NOTIFY changed)
    /// From 0, which keeps the star's proportions, to 1, which stretches it over the item.
    Q_PROPERTY(double squash MEMBER m_squash NOTIFY changed)

public:
    StarShape();
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QColor m_color;
    int m_points = 5;
    double m_innerRadiusRatio = 0.5;
    double m_pointRounding = 0;
    double m_valleyRounding = 0;
    double m_turn = 0;
    double m_squash = 0;
};

/// A soft star whose number of points may lie between two whole numbers.
class MorphingStar : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(double points MEMBER m_points NOTIFY changed)

public:
    MorphingStar();
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QColor m_color;
    double m_points = 6;
};

/// A ring that fills clockwise from the top as `value` goes from 0 to 1, over a faint track.
class ProgressRing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(double value MEMBER m_value NOTIFY changed)

public:
    ProgressRing();
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QColor m_color;
    double m_value = 0;
};

} // namespace veltora
