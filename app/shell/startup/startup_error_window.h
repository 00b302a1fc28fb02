// All that there is of the program when start-up fails: the error, and a way to copy it.
#pragma once

#include "base/provider/container.h"
#include "shell/window/qml_window.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class Clock;

class StartupErrorWindow {
public:
    StartupErrorWindow(const std::exception& error, Clock& clock, WindowUserInterface& userInterface,
                       std::function<void()> onClose);

    QQuickWindow& window() const { return m_window.get(); }

private:
    /// With the default settings: the stored ones may be what failed.
    Container m_container;
    QmlWindow m_window;
};

class StartupErrorModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void copyDetails(const QString& error, const QString& stackTrace);
};

} // namespace veltora
