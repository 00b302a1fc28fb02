#include "ui_kit/pictures/qr_code.h"

#include <QPainter>
#include <QQuickWindow>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

namespace veltora {
namespace {

/// The writer's scale for the lowest of the four levels, which keeps the code coarse and easy to scan.
constexpr int lowestErrorCorrection = 1;

} // namespace

QImage qrCodeImage(const QString& text, int size, int margin) {
    if (text.isEmpty() || size <= 2 * margin) {
        return {};
    }
    try {
        const ZXing::BitMatrix modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                             .setEncoding(ZXing::CharacterSet::UTF8)
                                             .setEccLevel(lowestErrorCorrection)
                                             .setMargin(0)
                                             .encode(text.toStdWString(), 0, 0);
        // Each module is a whole number of pixels, so that no row of the code blurs into the next.
        const int count = modules.width();
        const int scale = std::max(1, (size - 2 * margin) / count);
        const int offset = (size - count * scale) / 2;
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int row = 0; row < count; ++row) {
            for (int column = 0; column < count; ++column) {
                if (modules.get(column, row)) {
                    painter.fillRect(offset + column * scale, offset + row * scale, scale, scale, Qt::black);
                }
            }
        }
        return image;
    } catch (const std::exception&) {
        return {}; // Too long for any version.
    }
}

std::optional<QString> readQrCode(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true));
    if (!result.isValid()) {
        return std::nullopt;
    }
    return QString::fromStdWString(result.text());
}

QrCodeView::QrCodeView() {
    connect(this, &QrCodeView::changed, this, [this] { update(); });
}

void QrCodeView::paint(QPainter* painter) {
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1;
    const int size = static_cast<int>(std::min(width(), height()) * ratio);
    const QImage image = qrCodeImage(m_text, size, m_margin);
    if (!image.isNull()) {
        const double side = std::min(width(), height());
        painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), image);
    }
}

} // namespace veltora
