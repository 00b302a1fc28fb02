// The cards of the traffic: the speed with its recent line, and the totals of the run with their ring.
#pragma once

#include "ui_kit/screen_model.h"

#include <QPointF>

namespace veltora {

class NetworkSpeedModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// Of the newest sample.
    Q_PROPERTY(QString speedText READ speedText NOTIFY changed)
    /// Two zeros, which keep the baseline and the left end at zero, then each sample's up and down, oldest first.
    Q_PROPERTY(QList<QPointF> points READ points NOTIFY changed)

public:
    QString speedText() const;
    QList<QPointF> points() const;

private:
    void start() override;
};

class TrafficUsageModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString uploadValue READ uploadValue NOTIFY changed)
    Q_PROPERTY(QString uploadUnit READ uploadUnit NOTIFY changed)
    Q_PROPERTY(QString downloadValue READ downloadValue NOTIFY changed)
    Q_PROPERTY(QString downloadUnit READ downloadUnit NOTIFY changed)
    /// The ring's slices, upload first; one larger than the totals, so that an empty run is drawn too.
    Q_PROPERTY(QList<double> slices READ slices NOTIFY changed)

public:
    QString uploadValue() const;
    QString uploadUnit() const;
    QString downloadValue() const;
    QString downloadUnit() const;
    QList<double> slices() const;

private:
    void start() override;
};

} // namespace veltora
