// The real host around a tiny library that prints what reaches it, for tests that need processes or a display.
#include "base/async.h"
#include "host/host.h"
#include "platform/deep_links.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/single_instance_lock.h"
#include "platform/window_ext.h"

namespace veltora {
namespace {

void say(const QString& line) {
    std::puts(qPrintable(line));
    std::fflush(stdout);
}

class Probe : public QObject {
public:
    explicit Probe(const HostContext& host)
        : m_links(m_paths, m_clock, host.arguments), m_tray(host.channels), m_windowExt(host.channels) {
        spawn(run());
    }

private:
    Task<> run() {
        try {
            if (m_lock.acquireSingleInstanceLock(m_paths)) {
                m_links.acceptFromOtherCopies();
                listen();
                co_await showTray();
                say("ready");
            } else {
                co_await m_links.forwardToRunningCopy(&m_clock);
                QCoreApplication::exit(0);
            }
        } catch (const std::exception& error) {
            say(errorText(error));
            QCoreApplication::exit(1);
        }
    }

    void listen() {
        m_held.push_back(m_links.listen([](const QUrl& link) { say("link " + link.toEncoded()); }));
        m_held.push_back(m_windowExt.onShouldTerminate([] { QCoreApplication::exit(7); }));
        m_held.push_back(m_hotKeys->add({keyboardKey(0x04), {KeyboardModifier::control}}, [] { say("hot key"); }));
        m_held.push_back(m_tray.onMouseEvent([this](TrayMouseEvent event) {
            say(nameOf(event));
            if (event == TrayMouseEvent::onTrayIconRightMouseDown) {
                spawn(m_tray.popUpContextMenu());
            }
        }));
    }

    Task<> showTray() {
        using enum TrayEntryType;
        co_await m_tray.setIcon(VELTORA_SOURCE_DIR "/assets/icons/tray.svg");
        co_await m_tray.setToolTip("veltora");
        co_await m_tray.setContextMenu(
            {{.type = checkbox, .label = "Speed", .checked = true, .onClick = [this] { spawn(m_tray.setTitle("")); }},
             {.type = separator},
             {.label = "Disabled", .disabled = true, .onClick = [] { say("disabled"); }},
             {.type = submenu,
              .label = "A & B",
              .submenu = {{.type = checkbox, .label = "Node", .checked = false, .onClick = [] { say("node"); }}}}});
        co_await m_tray.setTitle("1023 KB/s\n12 MB/s");
    }

    AppPaths m_paths = AppPaths::standard();
    SystemClock m_clock;
    SingleInstanceLock m_lock;
    DeepLinks m_links;
    TrayChannel m_tray;
    WindowExt m_windowExt;
    std::unique_ptr<HotKeys> m_hotKeys = makeHotKeys();
    std::vector<Subscription> m_held;
};

} // namespace
} // namespace veltora

// Read by the leak checker of sanitized builds. On a display with GLX, Mesa's loader keeps a small buffer of a driver
// that it unloads at exit, which would end every run with a leak report that is not ours. Only the slow unwinder
// follows such a stack through Mesa, whose name the suppression matches.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\n";
}
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

int main(int argc, char** argv) {
    return veltora::runHost(argc, argv, [](const auto& host) { return std::make_unique<veltora::Probe>(host); });
}
