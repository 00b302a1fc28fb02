/*
 * Shows the tray item and keeps its menu and title in step with the state in the container. After
 * trayInit a change of the tray state rebuilds the whole menu, while a change of the title state
 * sets the title alone. Clicks run actions from the container; where these change the tray state,
 * the listener brings the result back into the menu. Rebuilds and the final removal take turns
 * through m_turns, so that they do not overlap.
 */
#include "shell/tray_handler.h"

#include "l10n/messages.h"
#include "shell/window/window_handler.h"
#include "state/actions/common_action.h"
#include "state/actions/profiles_action.h"
#include "state/actions/proxies_action.h"
#include "state/actions/setting_actions.h"
#include "state/actions/setup_action.h"
#include "state/proxies/groups.h"
#include "state/safe_run.h"
#include "state/shell.h"
#include "state/system_state.h"

namespace veltora {
namespace {

TrayEntry separator() {
    return {.type = TrayEntryType::separator, .disabled = true};
}

TrayEntry checkbox(const QString& label, bool isChecked, std::function<void()> onClick) {
    return {.type = TrayEntryType::checkbox, .label = label, .checked = isChecked, .onClick = std::move(onClick)};
}

TrayEntry submenu(const QString& label, const QList<TrayEntry>& entries) {
    return {.type = TrayEntryType::submenu, .label = label, .submenu = entries};
}

// The handlers run long after the menu was built, so they keep their own copies of the group's and
// the node's name; the references to both end with the build.
TrayEntry groupMenu(Container& container, const Group& group) {
    const auto selected = container.read(selectedProxyNameProvider(group.name));
    const auto entryOf = [&](const Proxy& node) {
        return checkbox(node.name, node.name == selected, [&container, group = group.name, node = node.name] {
            // The choice is stored in the profile first, and only then is the running selection
            // changed.
            container.read(profilesActionProvider).setProfileSelectedProxy(group, node);
            spawn(safeRun(&container, container.read(proxiesActionProvider).changeProxySelection(group, node)));
        });
    };
    return submenu(group.name, mapped(group.all, entryOf));
}

TrayEntry environmentMenu(CommonAction& common) {
    const auto entryOf = [&common](ProxyEnvironmentType type) {
        return TrayEntry{.label = labelOf(type), .onClick = [&common, type] { common.copyProxyEnvCommand(type); }};
    };
    return submenu(messages::copyEnvVar(), mapped(valuesOf<ProxyEnvironmentType>(), entryOf));
}

} // namespace

TrayHandler::TrayHandler(Container& container, ChannelHub& channels, WindowHandler& window)
    : m_container(container), m_channel(channels), m_window(window) {}

// The listeners are in place before the first build is started, so a change that comes during that
// build leads to another one.
void TrayHandler::trayInit() {
    m_subscriptions.push_back(m_container.listen(trayStateProvider, [this] { spawn(buildTrayMenu()); }));
    m_subscriptions.push_back(m_container.listen(trayTitleStateProvider, [this] { spawn(updateTrayTitle()); }));
    m_subscriptions.push_back(m_channel.onMouseEvent([this](TrayMouseEvent event) {
        if (event == TrayMouseEvent::onTrayIconMouseDown) {
            m_window.showWindow();
        } else if (event == TrayMouseEvent::onTrayIconRightMouseDown) {
            spawn(m_channel.popUpContextMenu());
        }
    }));
    // A click on the menu lets a hidden window draw again for about five seconds. If the window
    // can be seen by then, the pause does not take place.
    m_subscriptions.push_back(m_channel.onMenuItemClick([this] {
        m_window.resumeRendering();
        m_window.pauseRenderingSoon();
    }));
    spawn(buildTrayMenu());
}

Task<> TrayHandler::destroyTray() {
    // With the listeners gone no new rebuild is started; what is left is to wait for those that
    // already hold or await a turn.
    m_subscriptions.clear();
    // A rebuild that is under way would bring the item back.
    const Subscription turn = co_await m_turns.wait();
    co_await m_channel.destroy();
}

// The turn is held until the title is set. If the state changes twice in quick succession, the
// second build waits for the first and reads the state only then, so the last menu set is the
// newest.
Task<> TrayHandler::buildTrayMenu() {
    const Subscription turn = co_await m_turns.wait();
    co_await m_channel.setIcon(":/assets/icons/tray.svg");
    co_await m_channel.setToolTip("veltora");
    co_await m_channel.setContextMenu(menuEntries());
    co_await updateTrayTitle();
}

Task<> TrayHandler::updateTrayTitle() {
    const TrayTitleState state = m_container.read(trayTitleStateProvider);
    // An empty title is set when the speeds are switched off, which clears the text that was there
    // before.
    return m_channel.setTitle(state.showTrayTitle ? traySpeedText(state.traffic) : QString());
}

// The handlers that capture by reference outlive this call. They may do so because they use just
// `container`, `common` and `system`, which refer to objects that live elsewhere. `state` is a
// local value: a handler that needs something from it must copy it, as the loop below copies
// `mode`.
QList<TrayEntry> TrayHandler::menuEntries() const {
    Container& container = m_container;
    CommonAction& common = container.read(commonActionProvider);
    SystemAction& system = container.read(systemActionProvider);
    const TrayState state = container.read(trayStateProvider);

    QList<TrayEntry> entries{
        {.label = messages::show(), .onClick = [this] { m_window.showWindow(); }},
        checkbox(state.isStart ? messages::stop() : messages::start(), false,
                 [&] { spawn(safeRun(&container, common.toggleRunState())); }),
        checkbox(messages::speedStatistics(), state.showTrayTitle, [&] { common.toggleShowTrayTitle(); }),
        separator()};
    for (const Mode mode : valuesOf<Mode>()) {
        entries << checkbox(messages::lookupText(nameOf(mode)), mode == state.mode,
                            [&container, mode] { container.read(setupActionProvider).changeOutboundMode(mode); });
    }
    entries << separator();
    for (const Group& group : state.groups) {
        entries << groupMenu(container, group);
    }
    // Without groups this separator would follow the one above directly. Stopped and with no
    // groups, the modes are followed by one separator, then auto launch, the environment menu, a
    // separator and the exit.
    if (!state.groups.isEmpty()) {
        entries << separator();
    }
    if (state.isStart) {
        entries << checkbox(messages::tun(), state.tunEnable, [&] { system.toggleTun(); })
                << checkbox(messages::systemProxy(), state.systemProxy, [&] { system.toggleSystemProxySetting(); })
                << separator();
    }
    entries << checkbox(messages::autoLaunch(), state.autoLaunch, [&] { system.toggleAutoLaunch(); })
            << environmentMenu(common) << separator() << TrayEntry{.label = messages::exit(), .onClick = [&] {
                                                                       // The shell is looked up at the click, not while the
                                                                       // menu is built.
                                                                       spawn(container.read(shellProvider)->exitApp());
                                                                   }};
    return entries;
}

} // namespace veltora
