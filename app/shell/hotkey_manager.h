// Keeps the user's global hot keys registered, except while a key recorder is open, and runs their actions.
#pragma once

#include "base/provider/container.h"
#include "storage/settings/app_setting_props.h"

namespace veltora {

class HotKeys;
class WindowHandler;

class HotkeyManager {
public:
    HotkeyManager(Container& container, HotKeys& hotKeys, WindowHandler& window);
    Q_DISABLE_COPY_MOVE(HotkeyManager)

private:
    void registerHotkeys(const QList<HotKeyAction>& bindings);
    void dispatchHotAction(HotAction action);

    Container& m_container;
    HotKeys& m_hotKeys;
    WindowHandler& m_window;
    std::vector<Subscription> m_registrations;
    Subscription m_onBindings;
    Subscription m_onRecorders;
};

} // namespace veltora
