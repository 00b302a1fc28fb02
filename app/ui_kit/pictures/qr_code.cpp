/*
 * Turns text into a QR picture and back through two functions that are bound from a separate
 * library on first use. `qrCodeImage` gets a bare grid of modules from there and does the scaling
 * and centring itself; `QrCodeView` calls it anew at each paint. Without the library, drawing
 * gives a null image and reading gives none.
 */
#include "ui_kit/pictures/qr_code.h"

#include "base/on_demand_library.h"
#include "ui_kit/pictures/qr_module.h"

#include <QPainter>
#include <QQuickWindow>

namespace veltora {
namespace {

struct QrModule {
    qr::Encode encode = nullptr;
    qr::Decode decode = nullptr;

    /// None when a library or one of its parts is missing. Taken once, by `boundOnce`.
    static std::optional<QrModule> load() {
        const OnDemandLibrary library = OnDemandLibrary::ofProgram(qr::moduleFile);
        QrModule module;
        // One missing function discards both, so callers need to check only the module, not its
        // pointers.
        const bool isComplete =
            library.bind(module.encode, qr::encodeSymbol) && library.bind(module.decode, qr::decodeSymbol);
        return isComplete ? std::optional(module) : std::nullopt;
    }
};

} // namespace

QImage qrCodeImage(const QString& text, int size, int margin) {
    const QrModule* module = boundOnce<QrModule>();
    std::vector<std::uint8_t> modules;
    int count = 0;
    // A successful `encode` also promises a `count` above zero, which the division below relies
    // on.
    if (text.isEmpty() || size <= 2 * margin || module == nullptr ||
        !module->encode(text.toStdWString(), modules, count)) {
        return {};
    }
    // Each module is a whole number of pixels, so that no row of the code blurs into the next.
    const int scale = std::max(1, (size - 2 * margin) / count);
    // Pixels left over by the rounding widen the margin: size 300, margin 10 and 25 modules give
    // scale 11, a code of 275 and an offset of 12.
    const int offset = (size - count * scale) / 2;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            if (modules[static_cast<std::size_t>(row) * count + column] != 0) {
                painter.fillRect(offset + column * scale, offset + row * scale, scale, scale, Qt::black);
            }
        }
    }
    return image;
}

std::optional<QString> readQrCode(const QImage& image) {
    const QrModule* module = boundOnce<QrModule>();
    // The decoder expects one byte per pixel. Rows of a QImage are padded to four bytes, so its
    // line length is passed along with the width.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    std::wstring text;
    if (module == nullptr || grey.isNull() ||
        !module->decode(grey.constBits(), grey.width(), grey.height(), static_cast<int>(grey.bytesPerLine()), text)) {
        return std::nullopt;
    }
    return QString::fromStdWString(text);
}

QrCodeView::QrCodeView() {
    connect(this, &QrCodeView::changed, this, [this] { update(); });
}

void QrCodeView::paint(QPainter* painter) {
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1;
    // Counted in device pixels, so that modules stay sharp: at ratio 1.5 an item of 200 by 240
    // gets an image of 300, drawn below into a square of 200 at (0, 20).
    const int size = static_cast<int>(std::min(width(), height()) * ratio);
    const QImage image = qrCodeImage(m_text, size, m_margin);
    if (!image.isNull()) {
        const double side = std::min(width(), height());
        painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), image);
    }
}

} // namespace veltora
