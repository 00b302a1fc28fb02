/*
 * Wraps the ZXing writer and reader in two exported functions, which the program finds by the
 * names in the header. Encoding yields one entry per module, without margin or scaling, and
 * decoding reads the caller's pixels in place. Failures come back as false, including the
 * exceptions that the writer throws.
 */
#include "ui_kit/pictures/qr_module.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

namespace {

/// The writer's scale for the lowest of the four levels, which keeps the code coarse and easy to scan.
constexpr int lowestErrorCorrection = 1;

} // namespace

extern "C" __attribute__((visibility("default"))) bool
veltora_qr_encode(const std::wstring& text, std::vector<std::uint8_t>& modules, int& side) {
    try {
        // Zero width and height ask for the smallest matrix, one cell per module, so its width is
        // the module count.
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                            .setEncoding(ZXing::CharacterSet::UTF8)
                                            .setEccLevel(lowestErrorCorrection)
                                            .setMargin(0)
                                            .encode(text, 0, 0);
        side = matrix.width();
        modules.assign(static_cast<std::size_t>(side) * side, 0);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                // ZXing takes the column first, while the result is stored row by row: at side 21,
                // row 2 and column 3 land at index 45.
                modules[static_cast<std::size_t>(row) * side + column] = matrix.get(column, row) ? 1 : 0;
            }
        }
        return side > 0;
    } catch (const std::exception&) {
        return false; // Too long for any version.
    }
}

extern "C" __attribute__((visibility("default"))) bool
veltora_qr_decode(const std::uint8_t* grey, int width, int height, int bytesPerLine, std::wstring& text) {
    // The view does not copy, so `grey` must stay valid until the read is over.
    const ZXing::ImageView view(grey, width, height, ZXing::ImageFormat::Lum, bytesPerLine);
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true));
    if (!result.isValid()) {
        return false;
    }
    text = result.text();
    return true;
}

// Looking a function up by name checks no types, so a signature that drifts from the header has to
// stop the build here.
static_assert(std::is_same_v<decltype(&veltora_qr_encode), veltora::qr::Encode>);
static_assert(std::is_same_v<decltype(&veltora_qr_decode), veltora::qr::Decode>);
