/*
 * Loads a small QML object whose properties reach the messages in five ways: a plain property, a
 * call with arguments, a call through a function, a lookup by name and the toolkit's own messages.
 * It then changes the language and compares the properties with what the C++ functions return.
 */
#include "l10n/messages.h"
#include "support/l10n/scoped_locale.h"
#include "support/testing.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace veltora::test {
namespace {

TEST(QmlMessages, AChangeOfLanguageRetranslatesEveryKindOfBinding) {
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Veltora.L10n
        QtObject {
            function age(days) { return Messages.daysAgo(days) }
            property string plain: Messages.delete
            property string filled: Messages.pageIndicator(2, 5)
            property string indirect: age(21)
            property string named: Messages.lookupText("zh_CN")
            property string toolkit: ToolkitMessages.back
        })",
                      {});
    const std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << qPrintable(component.errorString());

    // The object was created once, before the loop, so new words can only come from its bindings
    // being evaluated again. The indirect one is the hardest case, as its own expression mentions
    // no message.
    for (const char* name : {"en", "ru", "zh_CN", "ja"}) {
        const ScopedLocale locale(name);
        EXPECT_EQ(object->property("plain").toString(), messages::delete_());
        EXPECT_EQ(object->property("filled").toString(), messages::pageIndicator(2, 5));
        EXPECT_EQ(object->property("indirect").toString(), messages::daysAgo(21));
        EXPECT_EQ(object->property("named").toString(), messages::lookupText("zh_CN"));
        EXPECT_EQ(object->property("toolkit").toString(), toolkitMessages::back());
    }
}

} // namespace
} // namespace veltora::test
