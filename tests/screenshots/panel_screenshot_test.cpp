/*
 * Shows a page of the signed-in account in every look, waits for its data, runs the test's step
 * and saves the window as a picture. `shootDialog` builds on `shoot` by adding a wait for a dialog
 * to that step. A dialog is recognised by its accessible role, found by a walk through the visible
 * items.
 */
#include "screenshots/panel_screenshot_test.h"

#include "l10n/messages.h"
#include "screenshots/screenshot_test.h"
#include "state/settings.h"

#include <QAccessible>

namespace veltora::test {
namespace {

bool isShownDialog(const QQuickItem& item) {
    // An item that is not visible ends the search in its whole branch, so a closed dialog kept in
    // the scene does not count.
    if (!item.isVisible()) {
        return false;
    }
    for (const QObject* child : item.children()) {
        // The attached `Accessible` object is a plain child object of the item and of a private Qt
        // class, hence the check by class name.
        if (child->inherits("QQuickAccessibleAttached") && child->property("role").toInt() == QAccessible::Dialog) {
            return true;
        }
    }
    const auto children = item.childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return isShownDialog(*child); });
}

} // namespace

void PanelScreenshotTest::shoot(const QString& name, const QString& qml, const QString& ready,
                                const std::function<void()>& prepare) {
    storeAuthorisation();
    show("QtQuick", "Item {}"); // Starts the program, whose settings the pictures change.
    forEachLook(container(), {380, 640}, [&](const QString& look, QSize size) {
        show(module, qml, size);
        // Once the data has come it stays, and `ready` reads otherwise in the other languages.
        if (look.startsWith("wide-") || look.startsWith("narrow-")) {
            // A failed assertion leaves this lambda, so the look gets no picture.
            ASSERT_TRUE(comesToShow(ready));
        } else {
            ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::loadingPanelData()); }));
        }
        prepare();
        screen->settle();
        saveScreenshot(window->grabWindow(), name + '-' + look);
    });
}

void PanelScreenshotTest::shootDialog(const QString& name, const QString& qml, const QString& ready,
                                      const std::function<void()>& open) {
    shoot(name, qml, ready, [&] {
        open();
        ASSERT_TRUE(comesToShowDialog()) << qPrintable(name);
    });
}

testing::AssertionResult PanelScreenshotTest::comesToShowDialog() {
    const bool isShown = waitUntil([&] { return screen->settle(), isShownDialog(*window->contentItem()); });
    return testing::AssertionResult(isShown) << "No dialog among: " << qPrintable(screen->visibleNames().join(" | "));
}

} // namespace veltora::test
