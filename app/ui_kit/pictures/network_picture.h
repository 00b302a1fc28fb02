// Shows a picture from the network or from a data URL, scaled to fit. It draws nothing until there is one.
#pragma once

#include "base/subscription.h"
#include "base/task.h"
#include "ui_kit/pictures/picture_decoder.h"

#include <QQuickPaintedItem>

namespace veltora {

class NetworkPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER m_source NOTIFY sourceChanged)
    /// The longest side, in pixels, that the picture is decoded at.
    Q_PROPERTY(int maxSide MEMBER m_maxSide NOTIFY sourceChanged)
    /// Notes a newly downloaded address among those that the icon picker offers.
    Q_PROPERTY(bool recordsIcon MEMBER m_recordsIcon NOTIFY sourceChanged)
    /// Takes only raster pictures from the network: no vector drawing, and no picture in its own data URL.
    Q_PROPERTY(bool rasterFromNetworkOnly MEMBER m_rasterFromNetworkOnly NOTIFY sourceChanged)
    /// An address that the panel names, which is fetched from this machine or its local network only when the panel
    /// itself answers from there.
    Q_PROPERTY(bool namedByPanel MEMBER m_namedByPanel NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// The part of a download that has arrived, while the picture loads and its size is known; else -1.
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    /// Fills the item and cuts off what is beyond it, instead of fitting inside.
    Q_PROPERTY(bool crops MEMBER m_crops NOTIFY shapeChanged)
    /// Of the corners of the picture as drawn.
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY shapeChanged)

public:
    enum Status { Empty, Loading, Ready, Failed };
    Q_ENUM(Status)

    Status status() const { return m_status; }
    qreal progress() const { return m_progress; }
    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void statusChanged();
    void progressChanged();
    void shapeChanged();

protected:
    void componentComplete() override;

private:
    Task<> load();
    void show(Status status, Picture picture = {});
    /// Another picture of the same source, which changes nothing else.
    void replace(Picture picture);

    QString m_source;
    int m_maxSide = 128;
    bool m_recordsIcon = false;
    bool m_rasterFromNetworkOnly = false;
    bool m_namedByPanel = false;
    bool m_crops = false;
    qreal m_radius = 0;
    Status m_status = Empty;
    qreal m_progress = -1;
    Subscription m_progressWatch;
    Picture m_picture;
    /// Tells the latest load from those it has overtaken.
    int m_loadCount = 0;
};

} // namespace veltora
