#include "support/kit/kit_test.h"

#include "state/services.h"
#include "state/settings.h"
#include "ui_kit/navigation/navigator.h"

#include <QQmlComponent>
#include <QQmlExpression>

namespace veltora::test {
namespace {

std::vector<Override> withDefaultSettings(std::vector<Override> overrides) {
    std::ranges::copy(configOverrides({}), std::back_inserter(overrides));
    return overrides;
}

} // namespace

KitTest::KitTest()
    : container(withDefaultSettings({clockProvider.overrideWith(clock), appPathsProvider.overrideWith(home.paths),
                                     userInterfaceProvider.overrideWith(userInterface)})) {}

KitTest::~KitTest() {
    window.reset();
}

void KitTest::show(const QString& qml, QSize size, const QString& importDirectory) {
    window.reset();
    user.reset();
    QQmlComponent component(&engine);
    component.setData(
        QString(R"(
        import QtQuick
        import QtQuick.Layouts
        import Veltora.Kit
        import Veltora.L10n
        Window {
            width: %1; height: %2
            AppFrame { anchors.fill: parent; home: %3 }
        })")
            .arg(size.width())
            .arg(size.height())
            .arg(qml)
            .toUtf8(),
        QUrl::fromLocalFile((importDirectory.isEmpty() ? home.root.path() : importDirectory) + "/test.qml"));
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) {
        throw Error(component.errorString());
    }
    m_page = userInterface.rootNavigator()->currentItem();
    user = std::make_unique<TestWindow>(*window);
    window->show();
    window->requestActivate();
    ASSERT_TRUE(waitUntil([this] { return window->isActive(); }));
    user->settle();
}

QVariant KitTest::evaluate(const QString& script) {
    QQmlExpression expression(qmlContext(m_page), m_page, script);
    const QVariant result = expression.evaluate();
    EXPECT_FALSE(expression.hasError()) << qPrintable(expression.error().toString());
    user->settle();
    return result.userType() == qMetaTypeId<QJSValue>() ? result.value<QJSValue>().toVariant() : result;
}

} // namespace veltora::test
