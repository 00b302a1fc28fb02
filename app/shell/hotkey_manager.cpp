/*
 * Turns the stored bindings into registered hot keys and routes each press to its action. Any
 * change of the bindings, and the opening of the first recorder or closing of the last, leads to
 * the same method, which drops all registrations and builds them anew. Presses are answered
 * through the container's actions or the window handler.
 */
#include "shell/hotkey_manager.h"

#include "base/log.h"
#include "platform/hot_keys.h"
#include "shell/window/window_handler.h"
#include "state/actions/common_action.h"
#include "state/actions/setting_actions.h"
#include "state/safe_run.h"
#include "state/settings.h"
#include "state/system_state.h"

namespace veltora {

HotkeyManager::HotkeyManager(Container& container, HotKeys& hotKeys, WindowHandler& window)
    : m_container(container), m_hotKeys(hotKeys), m_window(window),
      m_onBindings(container.listen(hotKeyActionsProvider,
                                    [this](const QList<HotKeyAction>& bindings) { registerHotkeys(bindings); })),
      m_onRecorders(container.listen(
          hotKeyRecordersProvider, [](int recorders) { return recorders > 0; },
          [this] { registerHotkeys(m_container.read(hotKeyActionsProvider)); })) {
    // Registers the bindings that are already stored; the listeners above serve later changes.
    registerHotkeys(container.read(hotKeyActionsProvider));
}

void HotkeyManager::registerHotkeys(const QList<HotKeyAction>& bindings) {
    // Comes before the recorder check, so that an open recorder leaves no key registered and can
    // receive the combinations itself. It also frees the old keys before the same ones are added
    // again.
    m_registrations.clear();
    if (m_container.read(hotKeyRecordersProvider) > 0) {
        return;
    }
    for (const auto& [action, key, modifiers] : bindings) {
        // A binding without a key, or with a key but no modifier, is left out.
        if (!key || modifiers.begin() == modifiers.end()) {
            continue;
        }
        // Caught for each binding, so that one refused key does not keep the rest from being
        // registered.
        try {
            const HotKey hotKey{static_cast<int>(*key), {modifiers.begin(), modifiers.end()}};
            m_registrations.push_back(
                m_hotKeys.add(hotKey, std::bind_front(&HotkeyManager::dispatchHotAction, this, action)));
        } catch (const std::exception& error) {
            writeLog("The hot key for " + nameOf(action) + " was refused: " + errorText(error), LogLevel::warning);
        }
    }
}

void HotkeyManager::dispatchHotAction(HotAction action) {
    switch (action) {
    case HotAction::start:
        // Toggling the run state is a task and has to be spawned; the other actions are plain
        // calls.
        spawn(safeRun(&m_container, m_container.read(commonActionProvider).toggleRunState()));
        break;
    case HotAction::view:
        m_window.toggleWindowVisibility();
        break;
    case HotAction::mode:
        m_container.read(commonActionProvider).nextOutboundMode();
        break;
    case HotAction::proxy:
        m_container.read(systemActionProvider).toggleSystemProxySetting();
        break;
    case HotAction::tun:
        m_container.read(systemActionProvider).toggleTun();
        break;
    }
}

} // namespace veltora
