#include "ui_kit/pictures/picture_decoder.h"

#include "base/error.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <avif/avif.h>

namespace veltora {
namespace {

constexpr qint64 maxPixels = 24'000'000;

void require(bool holds) {
    if (!holds) {
        throw Error("The picture cannot be shown");
    }
}

QImage decodeRaster(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // Qt would also take SVG here, past the checks below.
    require(!reader.format().startsWith("svg") && size.isValid() && qint64{size.width()} * size.height() <= maxPixels);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage decodeAvif(const avifROData& data) {
    const std::unique_ptr<avifDecoder, decltype(&avifDecoderDestroy)> decoder(avifDecoderCreate(), avifDecoderDestroy);
    decoder->imageSizeLimit = maxPixels;
    require(avifDecoderSetIOMemory(decoder.get(), data.data, data.size) == AVIF_RESULT_OK &&
            avifDecoderParse(decoder.get()) == AVIF_RESULT_OK && avifDecoderNextImage(decoder.get()) == AVIF_RESULT_OK);

    avifRGBImage rgb{};
    avifRGBImageSetDefaults(&rgb, decoder->image);
    QImage image(static_cast<int>(rgb.width), static_cast<int>(rgb.height), QImage::Format_RGBA8888);
    rgb.depth = 8;
    rgb.pixels = image.bits();
    rgb.rowBytes = image.bytesPerLine();
    require(!image.isNull() && avifImageYUVToRGB(decoder->image, &rgb) == AVIF_RESULT_OK);
    return image;
}

/// Refuses a drawing that would make the renderer read a local file, overflow its stack, or repeat its parts without
/// end.
void checkSvg(const QByteArray& bytes) {
    constexpr int maxDepth = 128;
    constexpr int maxNestedUses = 24;
    QList<bool> isInNamedPart;
    int nestedUses = 0;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::EndElement) {
            isInNamedPart.removeLast();
        } else if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            bool isNamed = false;
            for (const QXmlStreamAttribute& attribute : attributes) {
                const bool isEmbedded = attribute.value().startsWith(u"data:image/png;base64,") ||
                                        attribute.value().startsWith(u"data:image/jpeg;base64,");
                require(xml.name() != u"image" || attribute.name() != u"href" || isEmbedded);
                isNamed = isNamed || attribute.name() == u"id";
            }
            isInNamedPart << (!isInNamedPart.isEmpty() && (isNamed || isInNamedPart.last()));
            nestedUses += xml.name() == u"use" && isInNamedPart.last() ? 1 : 0;
            require(isInNamedPart.size() <= maxDepth && nestedUses <= maxNestedUses);
        }
        require(!xml.isProcessingInstruction() || xml.processingInstructionTarget() != u"xml-stylesheet");
    }
    require(!xml.hasError());
}

QImage decodeSvg(const QByteArray& bytes, int maxSide) {
    checkSvg(bytes);
    QSvgRenderer renderer(bytes);
    require(renderer.isValid());
    QImage image(renderer.defaultSize().scaled(maxSide, maxSide, Qt::KeepAspectRatio),
                 QImage::Format_ARGB32_Premultiplied);
    require(!image.isNull());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

QImage decodePicture(const QByteArray& bytes, int maxSide) {
    const avifROData data{reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    const bool isMarkup = QString::fromUtf8(bytes.left(256)).trimmed().startsWith('<');
    const QImage image = isMarkup                                 ? decodeSvg(bytes, maxSide)
                         : avifPeekCompatibleFileType(&data) != 0 ? decodeAvif(data)
                                                                  : decodeRaster(bytes);
    require(!image.isNull());
    return std::max(image.width(), image.height()) > maxSide
               ? image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
               : image;
}

} // namespace veltora
