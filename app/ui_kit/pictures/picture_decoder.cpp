#include "ui_kit/pictures/picture_decoder.h"

#include "base/error.h"
#include "base/on_demand_library.h"
#include "ui_kit/loader_names.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <avif/avif.h>

#include <mutex>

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

/// libavif, opened with the first picture that may be one: it pulls in a score of codec libraries that most runs of
/// the program never need, and that would otherwise all be loaded and relocated at every start.
struct Avif {
    decltype(&avifPeekCompatibleFileType) peekCompatibleFileType = nullptr;
    decltype(&avifDecoderCreate) decoderCreate = nullptr;
    decltype(&avifDecoderDestroy) decoderDestroy = nullptr;
    decltype(&avifDecoderSetIOMemory) decoderSetIOMemory = nullptr;
    decltype(&avifDecoderParse) decoderParse = nullptr;
    decltype(&avifDecoderNextImage) decoderNextImage = nullptr;
    decltype(&avifRGBImageSetDefaults) rgbImageSetDefaults = nullptr;
    decltype(&avifImageYUVToRGB) imageYUVToRGB = nullptr;

    /// None when a library or one of its parts is missing. Taken once, by `boundOnce`.
    static std::optional<Avif> load() {
        const OnDemandLibrary library = OnDemandLibrary::ofSystem(VELTORA_AVIF_LIBRARY);
        Avif avif;
        const bool isComplete = library.bind(avif.peekCompatibleFileType, "avifPeekCompatibleFileType") &&
                                library.bind(avif.decoderCreate, "avifDecoderCreate") &&
                                library.bind(avif.decoderDestroy, "avifDecoderDestroy") &&
                                library.bind(avif.decoderSetIOMemory, "avifDecoderSetIOMemory") &&
                                library.bind(avif.decoderParse, "avifDecoderParse") &&
                                library.bind(avif.decoderNextImage, "avifDecoderNextImage") &&
                                library.bind(avif.rgbImageSetDefaults, "avifRGBImageSetDefaults") &&
                                library.bind(avif.imageYUVToRGB, "avifImageYUVToRGB");
        return isComplete ? std::optional(avif) : std::nullopt;
    }
};

/// Whether the bytes begin with the file-type box of an ISO media file, as every AVIF file does. Only those are worth
/// opening libavif for.
bool isIsoMediaFile(const QByteArray& bytes) {
    return bytes.size() >= 12 && bytes.sliced(4, 4) == "ftyp";
}

QImage decodeAvif(const Avif& avif, const avifROData& data) {
    const std::unique_ptr<avifDecoder, decltype(avif.decoderDestroy)> decoder(avif.decoderCreate(),
                                                                              avif.decoderDestroy);
    require(decoder != nullptr);
    decoder->imageSizeLimit = maxPixels;
    require(avif.decoderSetIOMemory(decoder.get(), data.data, data.size) == AVIF_RESULT_OK &&
            avif.decoderParse(decoder.get()) == AVIF_RESULT_OK &&
            avif.decoderNextImage(decoder.get()) == AVIF_RESULT_OK);

    avifRGBImage rgb{};
    avif.rgbImageSetDefaults(&rgb, decoder->image);
    QImage image(static_cast<int>(rgb.width), static_cast<int>(rgb.height), QImage::Format_RGBA8888);
    rgb.depth = 8;
    rgb.pixels = image.bits();
    rgb.rowBytes = image.bytesPerLine();
    require(!image.isNull() && avif.imageYUVToRGB(decoder->image, &rgb) == AVIF_RESULT_OK);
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

Picture decodeSvg(const QByteArray& bytes, int maxSide) {
    checkSvg(bytes);
    auto drawing = std::make_shared<QSvgRenderer>(bytes);
    require(drawing->isValid());
    const QSize size = drawing->defaultSize().scaled(maxSide, maxSide, Qt::KeepAspectRatio);
    require(!size.isEmpty() && qint64{size.width()} * size.height() <= maxPixels);
    // It is drawn on the UI thread from now on, and an animated drawing would keep a timer of its own running there.
    drawing->setFramesPerSecond(0);
    if (const QCoreApplication* application = QCoreApplication::instance()) {
        drawing->moveToThread(application->thread());
    }
    return {std::move(drawing), size};
}

} // namespace

Picture::Picture(QImage image) : m_image(std::move(image)), m_size(m_image.size()) {}

Picture::Picture(std::shared_ptr<QSvgRenderer> drawing, QSize size) : m_drawing(std::move(drawing)), m_size(size) {}

void Picture::draw(QPainter& painter, const QRectF& target) const {
    if (m_drawing) {
        // A picture is shared by all the items that show it, and each window may draw on a thread of its own.
        static std::mutex drawing;
        const std::scoped_lock lock(drawing);
        m_drawing->render(&painter, target);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
    }
}

QImage Picture::toImage(QSize size) const {
    if (!m_drawing) {
        return m_image;
    }
    QImage image(size.isEmpty() ? m_size : size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, image.rect());
    return image;
}

Picture decodePicture(const QByteArray& bytes, int maxSide, bool takesVector) {
    const bool isMarkup = QString::fromUtf8(bytes.left(256)).trimmed().startsWith('<');
    if (isMarkup) {
        require(takesVector);
        return decodeSvg(bytes, maxSide);
    }
    const avifROData data{reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    const Avif* avif = isIsoMediaFile(bytes) ? boundOnce<Avif>() : nullptr;
    const QImage image =
        avif != nullptr && avif->peekCompatibleFileType(&data) != 0 ? decodeAvif(*avif, data) : decodeRaster(bytes);
    require(!image.isNull());
    return Picture(std::max(image.width(), image.height()) > maxSide
                       ? image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       : image);
}

} // namespace veltora
