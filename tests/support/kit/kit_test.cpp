/*
 * Builds the window in which a test shows its QML and connects it to the test's container. The
 * constructor fills the container with a manual clock, temporary paths and default settings; show
 * then wraps the given QML in the kit's frame, finds the page through the navigator and brings the
 * window into focus. Scripts run against that page, so show has to come before evaluate.
 */
#include "support/kit/kit_test.h"

#include "state/services.h"
#include "state/settings.h"
#include "ui_kit/navigation/navigator.h"

#include <QQmlComponent>
#include <QQmlExpression>

namespace veltora::test {
namespace {

std::vector<Override> withDefaultSettings(std::vector<Override> overrides) {
    // Appended, so the fixture's own overrides stay in front.
    std::ranges::copy(configOverrides({}), std::back_inserter(overrides));
    return overrides;
}

} // namespace

std::unique_ptr<QQuickWindow> makeKitWindow(KitEngine& engine, const QString& imports, const QString& home, QSize size,
                                            const QString& directory) {
    // All four values go into one call of arg, which replaces them in a single pass, so a "%1"
    // inside the home QML is left alone.
    const QString qml = QString(R"(
        import QtQuick
        import QtQuick.Layouts
        import Veltora.Kit
        import Veltora.L10n
        %1
        Window {
            width: %2; height: %3
            AppFrame { anchors.fill: parent; home: %4 }
        })")
                            .arg(imports, QString::number(size.width()), QString::number(size.height()), home);
    QQmlComponent component(&engine);
    // No such file has to exist: the address only tells QML the directory against which relative
    // names resolve.
    component.setData(qml.toUtf8(), QUrl::fromLocalFile(directory + "/test.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) {
        throw Error(component.errorString());
    }
    return window;
}

// Clock, home and user interface are declared before the container, so they already exist when the
// overrides take them.
KitTest::KitTest()
    : container(withDefaultSettings(
          {clockProvider.overrideWith(clock), appPathsProvider.overrideWith(home.paths),
           userInterfaceProvider.overrideWith(userInterface),
           installationProvider.overrideWith(std::make_shared<Installation>(Installation{.version = "4.0.0"}))})) {}

KitTest::~KitTest() {
    window.reset();
}

void KitTest::show(const QString& qml, QSize size, const QString& importDirectory) {
    // The old window goes while its driver and the engine still exist.
    window.reset();
    user.reset();
    window = makeKitWindow(engine, {}, qml, size, importDirectory.isEmpty() ? home.root.path() : importDirectory);
    m_page = userInterface.rootNavigator()->currentItem();
    user = std::make_unique<TestWindow>(*window);
    user->activate();
}

QVariant KitTest::evaluate(const QString& script) {
    QQmlExpression expression(qmlContext(m_page), m_page, script);
    // Taken before settling, so the result does not reflect what the animations change afterwards.
    const QVariant result = expression.evaluate();
    EXPECT_FALSE(expression.hasError()) << qPrintable(expression.error().toString());
    user->settle();
    // Script arrays and objects arrive wrapped in a QJSValue; unwrapping lets tests compare plain
    // lists and maps.
    return result.userType() == qMetaTypeId<QJSValue>() ? result.value<QJSValue>().toVariant() : result;
}

} // namespace veltora::test
