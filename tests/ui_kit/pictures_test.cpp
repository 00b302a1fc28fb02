/*
 * Follows a picture from its bytes or address to the screen: decoding, downloading and storing,
 * then the QML views that show it. Test pictures are made in memory and handed out by a local
 * TestServer, whose list of requests tells a download from a stored copy. The decoder tests call
 * decodePicture() directly, the cache tests put a client and a temporary home around it, and the
 * fixtures set a source on a view and wait for its status. Plain red and blue fills let a single
 * pixel show which picture arrived.
 */
#include "base/http/http_client.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/settings.h"
#include "storage/db/app_database.h"
#include "support/http/test_server.h"
#include "support/kit/kit_test.h"
#include "ui_kit/pictures/network_picture.h"
#include "ui_kit/pictures/picture_cache.h"
#include "ui_kit/pictures/picture_decoder.h"

#include <QBuffer>
#include <QPainter>
#include <avif/avif.h>

namespace veltora::test {
namespace {

// The format matters for large sizes: in Format_Mono a 6000 by 6000 image takes about 4.5 MB of
// memory, where RGB32 would take 144 MB.
QByteArray redPng(QSize size = {8, 8}, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Encodes the AVIF on the spot with libavif. The encoder, the image and the output buffer are C
// objects, so each is released by hand at the end.
QByteArray redAvif() {
    QImage pixels(16, 16, QImage::Format_RGBA8888);
    pixels.fill(Qt::red);
    // YUV444 keeps colour at full resolution.
    avifImage* image = avifImageCreate(16, 16, 8, AVIF_PIXEL_FORMAT_YUV444);
    avifRGBImage rgb{};
    avifRGBImageSetDefaults(&rgb, image);
    // The RGB description only borrows these pixels, so the QImage has to live until the
    // conversion is done.
    rgb.pixels = pixels.bits();
    rgb.rowBytes = pixels.bytesPerLine();
    EXPECT_EQ(avifImageRGBToYUV(image, &rgb), AVIF_RESULT_OK);

    avifEncoder* encoder = avifEncoderCreate();
    avifRWData output{};
    EXPECT_EQ(avifEncoderWrite(encoder, image, &output), AVIF_RESULT_OK);
    // Copies the encoded bytes, since the next line frees the encoder's buffer.
    const QByteArray bytes(reinterpret_cast<const char*>(output.data), static_cast<qsizetype>(output.size));
    avifRWDataFree(&output);
    avifEncoderDestroy(encoder);
    avifImageDestroy(image);
    return bytes;
}

// Wraps the content in an 8 by 8 coordinate system, and declares the xlink prefix that some
// callers use in references.
QByteArray svg(const QByteArray& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 8 8">)" +
           content + "</svg>";
}

TEST(PictureDecoder, ReadsRasterVectorAndAvifWithinTheSizeAskedFor) {
    // The sources measure 64, 8 and 16 pixels and 12 are asked for: the PNG and the AVIF have to
    // shrink, while the vector drawing is rendered larger than its view box.
    for (const QByteArray& bytes : {redPng({64, 64}), svg(R"(<rect width="8" height="8" fill="red"/>)"), redAvif()}) {
        const QImage image = decodePicture(bytes, 12).toImage();
        EXPECT_EQ(image.size(), QSize(12, 12));
        // Comparing channels leaves room for the small losses of the AVIF's colour conversion.
        // Pure red gives 255 - 0 = 255, white would give 0.
        EXPECT_GT(image.pixelColor(6, 6).red() - image.pixelColor(6, 6).green(), 240);
    }
}

TEST(PictureDecoder, DrawsAVectorPictureSharplyAtAnySizeItIsShown) {
    // Decoded for 8 pixels but drawn below into 64, so a picture that kept just its 8-pixel
    // rendering would show a soft edge.
    const Picture picture = decodePicture(
        svg(R"(<rect width="4" height="8" fill="red"/><rect x="4" width="4" height="8" fill="blue"/>)"), 8);
    ASSERT_EQ(picture.size(), QSize(8, 8));
    QImage shown(64, 64, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    picture.draw(painter, shown.rect());
    painter.end();
    // Eight pixels scaled up would blur the edge over several.
    EXPECT_EQ(shown.pixelColor(31, 32), Qt::red);
    EXPECT_EQ(shown.pixelColor(32, 32), Qt::blue);
}

TEST(PictureDecoder, RefusesWhatIsBrokenHugeOrHostile) {
    QByteArray doubling = R"(<rect id="a0" width="1" height="1"/>)";
    // Each group draws the one before it twice, so level 39 stands for 2^39 rectangles, about 550
    // billion, in a few kilobytes of text. It has to be refused without being drawn.
    for (int level = 1; level < 40; ++level) {
        doubling += QString(R"(<g id="a%1"><use xlink:href="#a%2"/><use xlink:href="#a%2"/></g>)")
                        .arg(level)
                        .arg(level - 1)
                        .toUtf8();
    }
    // In order: nothing, plain text, an AVIF cut short, too many pixels, an unclosed element, the
    // doubling groups, 5000 nested groups, and a drawing that refers to a local file.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a picture"), redAvif().left(100), redPng({6000, 6000}, QImage::Format_Mono),
          svg("<g>"), svg(doubling), svg(QByteArray("<g>").repeated(5000) + QByteArray("</g>").repeated(5000)),
          svg(R"(<image width="8" height="8" xlink:href="/etc/local.png"/>)")}) {
        // The message shows the first 160 bytes, because the nested groups alone come to 35,000.
        EXPECT_THROW(decodePicture(bytes, 16), Error) << bytes.left(160).constData();
    }
}

TEST(PictureCache, DownloadsOnceAndDropsWhatWasShownLongestAgo) {
    const TemporaryHome home;
    ManualClock clock;
    HttpClient client(clock);
    TestServer server;
    server.fallback = [](const ReceivedRequest& request) { request.answer({.body = redPng()}); };
    // The limit has room for exactly two of these pictures, so storing a third pushes one out.
    PictureCache cache(client, home.paths.cache, 2 * redPng().size());
    const auto isDownloaded = [&](const char* name) {
        // File times are too coarse to order what happens within one test.
        for (const QFileInfo& entry : QDir(home.paths.cache).entryInfoList(QDir::Files)) {
            // Makes each stored file a minute older before the next load. Whatever that load
            // writes or touches is then clearly the newest, and the order of use can be read from
            // the file times.
            QFile file(entry.filePath());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly) &&
                        file.setFileTime(entry.lastModified().addSecs(-60), QFile::FileModificationTime));
        }
        return await(cache.load(server.url(name).toString(), 16)).wasDownloaded;
    };

    // Left running on purpose, so that the first "/a" below asks for a picture that is already on
    // its way.
    auto meanwhile = cache.load(server.url("/a").toString(), 16);
    // With room for two: a and b are fetched, a is a hit and becomes the newer, c pushes out b, a
    // is still there, and b has to be fetched again.
    EXPECT_THAT(mapped(QList{"/a", "/b", "/a", "/c", "/a", "/b"}, isDownloaded),
                testing::ElementsAre(true, true, false, true, false, true));
    // The four are a, b, c and b again. The load started beforehand shares the first request;
    // otherwise there would be five.
    EXPECT_EQ(server.requests.size(), 4);
}

TEST(PictureCache, AnOldCopyIsServedAtOnceAndReplacedOnlyByADownloadThatCame) {
    const TemporaryHome home;
    ManualClock clock;
    HttpClient client(clock);
    TestServer server;
    const auto png = [](QColor colour) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        return buffer.data();
    };
    const QString source = server.url("/icon.png").toString();
    server.answer("/icon.png", {.body = png(Qt::red)});
    // Two views of one store: one that finds every stored copy old, one that finds none so.
    PictureCache aging(client, home.paths.cache, 64 << 20, 0s);
    PictureCache young(client, home.paths.cache);
    const auto colourOf = [](const LoadedPicture& loaded) { return loaded.picture.toImage().pixelColor(4, 4); };

    EXPECT_TRUE(await(aging.load(source, 16)).wasDownloaded);
    // The same stored file is fresh for this cache, since staleness depends on the age limit of
    // the one that reads it.
    const LoadedPicture kept = await(young.load(source, 16));
    EXPECT_FALSE(kept.wasDownloaded || kept.isStale);
    const LoadedPicture old = await(aging.load(source, 16));
    EXPECT_FALSE(old.wasDownloaded);
    EXPECT_TRUE(old.isStale);
    EXPECT_EQ(colourOf(old), Qt::red) << "The old copy is served without waiting for the network";
    // Serving the stale copy has sent no request either; renewing it is left to an explicit
    // download().
    EXPECT_EQ(server.requests.size(), 1);

    server.answer("/icon.png", {.body = png(Qt::blue)});
    // download() goes to the server even though a copy is stored.
    const LoadedPicture renewed = await(aging.download(source, 16));
    EXPECT_TRUE(renewed.wasDownloaded);
    EXPECT_EQ(colourOf(renewed), Qt::blue);
    EXPECT_EQ(colourOf(await(young.load(source, 16))), Qt::blue) << "The new copy takes the old one's place";

    server.answer("/icon.png", {.status = 404});
    EXPECT_THROW(await(aging.download(source, 16)), Error);
    EXPECT_EQ(colourOf(await(young.load(source, 16))), Qt::blue) << "A failed download keeps what was stored";
    // The three are the first load, the renewal and the failed download. Every load in between
    // came from the store.
    EXPECT_EQ(server.requests.size(), 3);
}

TEST(PictureCache, TellsThePartOfADownloadThatHasCome) {
    const TemporaryHome home;
    ManualClock clock;
    HttpClient client(clock);
    TestServer server;
    // Large enough to arrive in more than one piece.
    const QByteArray big = redPng() + QByteArray(4 << 20, 0);
    // The zeros follow the end of the PNG, so they add 4 MiB to the transfer and the picture still
    // decodes.
    server.answer("/big.png", {.body = big});
    PictureCache cache(client, home.paths.cache);
    QList<double> told;
    const QString source = server.url("/big.png").toString();
    // The callback writes to the list above, which is declared first and therefore outlives this
    // subscription.
    const Subscription watching = cache.onProgress([&](const QString& of, double fraction) {
        EXPECT_EQ(of, source);
        told.append(fraction);
    });
    await(cache.load(source, 16));
    ASSERT_FALSE(told.isEmpty());
    // Progress may repeat a value but must not go back, and it has to finish at exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(told));
    EXPECT_GT(told.first(), 0);
    EXPECT_DOUBLE_EQ(told.last(), 1);
    const qsizetype tellings = told.size();
    await(cache.load(source, 16));
    EXPECT_EQ(told.size(), tellings) << "A picture from the cache is not downloaded";
}

TEST(PictureCache, AnArticlesPictureIsARasterFromTheNetworkHoweverItIsNamed) {
    const TemporaryHome home;
    ManualClock clock;
    HttpClient client(clock);
    TestServer server;
    const QByteArray drawing = svg(R"(<rect width="8" height="8" fill="red"/>)");
    // Both names contradict their content, a drawing called .png and a raster called .svg, so the
    // decision has to come from the bytes.
    server.answer("/drawing.png", {.body = drawing});
    server.answer("/photo.svg", {.body = redPng()});
    PictureCache cache(client, home.paths.cache);
    const PictureSources rasterOnly{.takesVector = false, .takesData = false};

    // The same address is a picture where drawings may be shown, and none where they may not.
    const QString drawn = server.url("/drawing.png").toString();
    EXPECT_FALSE(await(cache.load(drawn, 16)).picture.isNull());
    // The load above has already fetched this drawing, so the refusal must hold for a stored copy
    // as well as for a new download.
    EXPECT_THROW(await(cache.load(drawn, 16, rasterOnly)), Error);
    EXPECT_FALSE(await(cache.load(server.url("/photo.svg").toString(), 16, rasterOnly)).picture.isNull());

    const QString embedded = "data:image/png;base64," + redPng().toBase64();
    EXPECT_FALSE(await(cache.load(embedded, 16)).picture.isNull());
    EXPECT_THROW(await(cache.load(embedded, 16, rasterOnly)), Error);
    // The decoder applies the same restriction when called directly: with false it refuses the
    // drawing that it would otherwise render.
    EXPECT_THROW(decodePicture(drawing, 16, false), Error);
}

class PanelPictureTest : public KitTest {
protected:
    void SetUp() override {
        server.answer("/logo.png", {.body = redPng()});
        show("NetworkPicture { namedByPanel: true }");
    }

    // Sets the source and waits for a final status, relying on Ready and Failed being numbered
    // after Loading. The status must fall back when the source changes, or the previous result
    // would be returned at once, so callers pass a different address each time.
    NetworkPicture::Status statusOf(const QString& source) {
        page().setProperty("source", source);
        EXPECT_TRUE(waitUntil([&] { return page().property("status").toInt() > NetworkPicture::Loading; }));
        return static_cast<NetworkPicture::Status>(page().property("status").toInt());
    }

    TestServer server;
};

TEST_F(PanelPictureTest, APictureThatThePanelNamesReachesThisMachineOnlyWhenThePanelIsHere) {
    // Spellings of this machine's address that all lead to the server.
    const QString port = ':' + QString::number(server.port());
    const QStringList sources = {server.url("/logo.png").toString(), "http://localhost" + port + "/logo.png",
                                 "http://0x7f000001" + port + "/logo.png", "http://127.1" + port + "/logo.png"};
    for (const QString& source : sources) {
        EXPECT_EQ(statusOf(source), NetworkPicture::Failed) << qPrintable(source);
    }
    // A failed status alone could also mean a failed download; the empty list shows that the
    // refusal came before any connection.
    EXPECT_TRUE(server.requests.isEmpty());

    container.set(panelIsLocalProvider, true);
    for (int index = 0; index < sources.size(); ++index) {
        // The query makes each address new to the view and the cache, so each one costs a request
        // and the counts below must agree.
        const QString source = sources[index] + "?n=" + QString::number(index);
        EXPECT_EQ(statusOf(source), NetworkPicture::Ready) << qPrintable(source);
    }
    EXPECT_EQ(server.requests.size(), sources.size());
}

TEST_F(PanelPictureTest, ConnectedAPictureAtANameOfThisMachineIsRefusedBeforeTheCoreIsAsked) {
    const QString here = nameOfThisMachine();
    ASSERT_FALSE(here.isEmpty()) << "the system's resolver does not answer the machine's name with 127.0.0.1";
    const QString local = "http://" + here + ':' + QString::number(server.port()) + "/logo.png";
    // The core's port, which fetches what it is asked for as the core would.
    TestServer core;
    core.fallback = [](const ReceivedRequest& request) { request.answer({.body = redPng()}); };
    // Sends the view from an acceptable address to this machine, which tests the check on
    // redirects and not just on the first address.
    core.on("/away", [local](const ReceivedRequest& request) {
        request.answer({.status = 302, .headers = {{"Location", local + "?redirected"}}});
    });
    container.update(patchClashConfigProvider, [&](PatchClashConfig& settings) { settings.mixedPort = core.port(); });
    // A run time, even 0, means connected, and pictures are then fetched through mixedPort. An
    // empty one, set further down, means direct.
    container.set(runTimeProvider, 0);
    EXPECT_EQ(statusOf("http://192.0.2.1/logo.png"), NetworkPicture::Ready) << "not through the core's port";

    EXPECT_EQ(statusOf(local), NetworkPicture::Failed);
    EXPECT_EQ(statusOf("http://192.0.2.1/away"), NetworkPicture::Failed);
    // That one request is for 192.0.2.1. Neither the local address nor the redirect's target was
    // passed on to the core.
    EXPECT_EQ(core.requestsTo("/logo.png").size(), 1);
    EXPECT_EQ(core.requestsTo("/away").size(), 1);
    container.set(runTimeProvider, std::nullopt);
    EXPECT_EQ(statusOf(local + "?direct"), NetworkPicture::Failed);
    EXPECT_TRUE(server.requests.isEmpty());

    // A panel that answers from here may name it, through the core or not.
    container.set(panelIsLocalProvider, true);
    EXPECT_EQ(statusOf(local + "?allowed"), NetworkPicture::Ready);
    container.set(runTimeProvider, 0);
    EXPECT_EQ(statusOf(local + "?through"), NetworkPicture::Ready);
    // One more than before: the "?through" picture went by way of the core, while "?allowed" was
    // fetched directly from the server.
    EXPECT_EQ(core.requestsTo("/logo.png").size(), 2);
}

class IconViewTest : public KitTest {
protected:
    void SetUp() override { show("Item { property alias icon: view; GroupIconView { id: view } }"); }

    // The text is pasted into a single-quoted script string, so it must not contain a quote or a
    // backslash.
    void setIcon(const QString& text) { evaluate("icon.icon = '" + text + "'"); }
    bool reaches(NetworkPicture::Status status) {
        return waitUntil([&] { return evaluate("icon.status") == status; });
    }

    TestServer server;
};

TEST_F(IconViewTest, ABrokenOversizedOrSlowPictureLeavesTheGlyph) {
    server.answer("/broken", {.body = "<html>"});
    // Starts with a valid PNG, so it is the length of over 9 MiB that makes it fail and not its
    // content.
    server.answer("/oversized", {.body = redPng() + QByteArray(9 << 20, 0)});
    server.stall("/slow");
    for (const QString& source : {server.url("/broken").toString(), server.url("/oversized").toString(),
                                  server.url("/missing").toString(), QString("file:///etc/passwd")}) {
        setIcon(source);
        EXPECT_TRUE(reaches(NetworkPicture::Failed)) << qPrintable(source);
    }

    setIcon(server.url("/slow").toString());
    // The timeout has to be registered before the clock is moved. Advancing too early would leave
    // it 20 seconds away, and the picture would go on loading.
    ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(20s); }));
    EXPECT_TRUE(user->shows("fallbackIcon"));
    clock.advance(20s);
    EXPECT_TRUE(reaches(NetworkPicture::Failed));
    // None of the failures, the slow one included, has left anything in the picture store.
    EXPECT_TRUE(QDir(home.paths.cache + "/pictures").isEmpty());
}

TEST_F(IconViewTest, ALateAnswerIsRecordedButDoesNotReplaceANewerPicture) {
    server.stall("/late");
    setIcon(server.url("/late").toString());
    // Makes sure the first request has reached the server, as it is answered by index further
    // down, after the source has changed.
    ASSERT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));
    setIcon("data:image/png;base64," + redPng().toBase64());
    ASSERT_TRUE(reaches(NetworkPicture::Ready));

    server.requests[0].answer({.body = svg(R"(<rect width="8" height="8" fill="blue"/>)")});
    auto& icons = container.read(appDatabaseProvider).iconRecordsDao;
    // Waiting for the record proves that the late answer was processed. Without it the pixel check
    // below could pass simply because nothing had arrived yet.
    EXPECT_TRUE(waitUntil([&] { return await(icons.searchIconRecords("late")).size() == 1; }));
    // The late drawing is blue, so a red pixel means that the newer picture is still the one on
    // show.
    EXPECT_EQ(window->grabWindow().pixelColor(16, 16), Qt::red);
    EXPECT_FALSE(user->shows("fallbackIcon"));
}

} // namespace
} // namespace veltora::test
