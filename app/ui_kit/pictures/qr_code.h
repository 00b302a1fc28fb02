// A QR code of a text, drawn as dark modules on white, and the reader that tells what a picture of one says.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace veltora {

/// Square, with a quiet margin of `margin` pixels around the code; null for a text that does not fit into one.
QImage qrCodeImage(const QString& text, int size, int margin);

/// What the first QR code in the picture says; none when it has none.
std::optional<QString> readQrCode(const QImage& image);

class QrCodeView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(int margin MEMBER m_margin NOTIFY changed)

public:
    QrCodeView();
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString m_text;
    int m_margin = 10;
};

} // namespace veltora
