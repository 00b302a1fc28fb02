// The panel's web site inside the program, as the stand-in panel serves it.
#include "screenshots/panel_screenshot_test.h"
#include "support/account/web_engine.h"

#include <QQuickItem>

namespace veltora::test {
namespace {

const bool preparesWebEngine = prepareWebEngine();

class ServiceCenterScreens : public PanelScreenshotTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(preparesWebEngine);
        if (isBuiltWithSanitizers()) {
            GTEST_SKIP() << "The web engine's own code fails the sanitizers' checks";
        }
        noise.emplace();
    }

    void TearDown() override {
        screen.reset();
        window.reset();
        noise.reset();
    }

    std::optional<WebEngineNoiseFilter> noise;
};

TEST_F(ServiceCenterScreens, Portal) {
    const QString page = QString("ServiceCenterPage { title: Messages.serviceCenter; startUrl: '%1'; baseUrl: '%1' }")
                             .arg(panel.portalUrl());
    shoot("service-center", page, "serviceCenterBrowser", [this] {
        ASSERT_TRUE(waitUntil([this] {
            screen->settle();
            const QQuickItem* browser = screen->find("serviceCenterBrowser");
            return browser != nullptr && !browser->property("loading").toBool() &&
                   browser->property("loadProgress").toInt() == 100;
        }));
        // The page and its frames have loaded; the title tells when the browser has drawn them twice since.
        QQuickItem* browser = screen->find("serviceCenterBrowser");
        QMetaObject::invokeMethod(browser, "runJavaScript",
                                  Q_ARG(QString, "requestAnimationFrame(() => requestAnimationFrame(() => "
                                                 "{ document.title = 'drawn' }))"));
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), browser->property("title").toString() == "drawn"; }));
    });
}

} // namespace
} // namespace veltora::test
