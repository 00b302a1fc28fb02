/*
 * Builds the window that is shown when start-up fails, on a container of its own that needs no
 * stored settings, and lets its page copy the error and the stack trace.
 */
#include "shell/startup/startup_error_window.h"

#include "state/services.h"
#include "state/settings.h"
#include "ui_kit/window_user_interface.h"

namespace veltora {
namespace {

std::vector<Override> fallbackOverrides(Clock& clock, UserInterface& userInterface) {
    Config config;
    config.themeProps.themeMode = ThemeMode::light;
    std::vector<Override> overrides = configOverrides(config);
    overrides.push_back(clockProvider.overrideWith(clock));
    overrides.push_back(userInterfaceProvider.overrideWith(userInterface));
    return overrides;
}

} // namespace

// The container must stay declared before the window, whose constructor is handed it.
StartupErrorWindow::StartupErrorWindow(const std::exception& error, Clock& clock, WindowUserInterface& userInterface,
                                       std::function<void()> onClose)
    : m_container(fallbackOverrides(clock, userInterface)),
      m_window(m_container, userInterface, "startup/FallbackWindow.qml", {},
               {{"errorText", errorText(error)}, {"stackTrace", stackTraceOf(error)}}) {
    // QmlWindow swallows the close event, so a click on the close button does just what onClose
    // does.
    m_window.onCloseRequest = std::move(onClose);
}

void StartupErrorModel::copyDetails(const QString& error, const QString& stackTrace) {
    container()
        .read(userInterfaceProvider)
        .copyToClipboard("=== ERROR ===\n" + error + "\n\n=== STACK TRACE ===\n" + stackTrace);
    showMessage("Error details copied to clipboard");
}

} // namespace veltora
