// The fixture of a test that shows QML: a container with the default settings, and a window with the kit's frame.
#pragma once

#include "support/kit/test_window.h"
#include "support/testing.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/window_user_interface.h"

namespace veltora::test {

/// A hidden window with the kit's frame around the QML object `home`, which sees the files of `directory`.
std::unique_ptr<QQuickWindow> makeKitWindow(KitEngine& engine, const QString& imports, const QString& home, QSize size,
                                            const QString& directory);

class KitTest : public testing::Test {
protected:
    static constexpr QSize wide{900, 640};
    static constexpr QSize narrow{380, 640};

    KitTest();
    ~KitTest() override;

    /// Shows the QML object as the home page. The kit, the messages and the files of `importDirectory` are imported.
    void show(const QString& qml, QSize size = wide, const QString& importDirectory = {});

    /// The root of what is shown.
    QQuickItem& page() const { return *m_page; }
    /// Runs a line of script in it.
    QVariant evaluate(const QString& script);

    TemporaryHome home;
    ManualClock clock;
    WindowUserInterface userInterface{clock};
    Container container;
    KitEngine engine{container, userInterface};
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<TestWindow> user;

private:
    QQuickItem* m_page = nullptr;
};

} // namespace veltora::test
