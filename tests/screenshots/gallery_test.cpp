/*
 * Pictures the controls of the kit, its pages and its overlays. `States` composes its own sheet
 * from many grabs of the window, one column for each state, while the other tests leave the
 * grabbing to `shoot`. Overlays are opened by evaluating `open(...)` in the page's QML.
 */
#include "screenshots/screenshot_test.h"

#include <QPainter>
#include <QTest>

namespace veltora::test {
namespace {

using Gallery = ScreenshotTest;

/// A sheet with a row for each control and a column for each state, every one of them reached by real input.
TEST_F(Gallery, States) {
    // The size of one column: with five states the finished sheet is 1200 by 1050 pixels.
    constexpr QSize size{240, 1050};
    const std::function<void(QQuickItem&)> states[] = {
        [](QQuickItem&) {}, [&](QQuickItem& control) { QTest::mouseMove(window.get(), TestWindow::centreOf(control)); },
        [&](QQuickItem& control) {
            QTest::mousePress(window.get(), Qt::LeftButton, {}, TestWindow::centreOf(control));
        },
        [](QQuickItem& control) {
            // Steps back to the item before the control and forward again, which lands on what Tab
            // would reach there, be it the control or an item inside it. The Tab reason makes the
            // focus count as coming from the keyboard.
            control.nextItemInFocusChain(false)->nextItemInFocusChain()->forceActiveFocus(Qt::TabFocusReason);
        },
        [](QQuickItem& control) { control.setEnabled(false); }};

    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        QImage sheet(size.width() * std::ssize(states), size.height(), QImage::Format_RGB32);
        QPainter painter(&sheet);
        for (int left = 0; const auto& enterState : states) {
            // A fresh scene for each state, so that a control disabled or focused in the column
            // before starts at rest again.
            showScene("ControlStates {}", size, mode);
            // The whole column is drawn at rest first; the strips below then replace it control by
            // control.
            painter.drawImage(left, 0, window->grabWindow());
            for (QQuickItem* control : page().childItems()) {
                enterState(*control);
                user->settle();
                // The strip takes in six pixels above and below the control: one at y 100 with a
                // height of 40 gives a strip from 94 to 146.
                const QRect row(0, qRound(control->y()) - 6, size.width(), qRound(control->height()) + 12);
                painter.drawImage(QPoint(left, row.y()), window->grabWindow(), row);
                // Ends the press and the hover away from the control's centre, so the next control
                // is not pictured while this one is still held. It runs after every state, also
                // where nothing was pressed.
                QTest::mouseRelease(window.get(), Qt::LeftButton, {}, {1, 1});
                QTest::mouseMove(window.get(), {1, 1});
            }
            left += size.width();
        }
        saveScreenshot(sheet, "kit-states-" + nameOf(mode));
    }
}

TEST_F(Gallery, Pages) {
    shoot("kit-cards", "CardsPage {}");
    shoot("kit-fields", "FieldsPage {}");
    shoot("kit-rows", "RowsPage {}");
    shoot("kit-illustrations", "IllustrationsPage {}");
    shoot("kit-empty", "CommonScaffold { title: Messages.profiles; loading: true; EmptyStateView { "
                       "illustration: EmptyIllustration.Profile; text: Messages.nullProfileDesc } }");
    shoot("kit-map-input", R"(MapInputPage {
        title: "Hosts"
        initialEntries: [["router.lan", "192.168.1.1"], ["nas.lan", "192.168.1.20"], ["*.internal", "10.0.0.1"]]
    })",
          [&] { user->click("nas.lan"); });
}

TEST_F(Gallery, Overlays) {
    for (const char* name : {"confirm", "input", "options", "sheet", "menu", "search"}) {
        // The name serves twice: "sheet" gives the picture `kit-sheet` and the call
        // `open('sheet')`.
        shoot(QString("kit-") + name, "RowsPage {}", [&] { evaluate(QString("open('%1')").arg(name)); });
    }
    shoot("kit-message", "RowsPage {}", [&] {
        // Dismisses a message that may still be up, so that it does not stand in the way of the
        // new one.
        userInterface.messageManager().dismiss();
        userInterface.showMessage(evaluate("Messages.subscriptionUpdateFailed").toString());
    });
}

} // namespace
} // namespace veltora::test
