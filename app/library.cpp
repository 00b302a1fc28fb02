// The entry of the library: the application on the real system.
#include "core/bridge/native_bridge.h"
#include "platform/keychain_secure_store.h"
#include "shell/error_hook.h"
#include "shell/startup/application.h"

#include <cstdio>

namespace veltora {
namespace {

/// Runs no destructors: the exit sequence has put away all that matters, and one of them might wait for a thread.
[[noreturn]] void endProcess(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

class Library : public QObject {
public:
    explicit Library(const HostContext& host)
        : m_application(host, {.clock = m_clock,
                               .secureStore = m_secureStore,
                               .paths = AppPaths::standard(),
                               .installation = Installation::standard(),
                               .siteConfig = builtInSiteConfig(),
                               .platform = Platform::native(),
                               .endProcess = endProcess}) {}

private:
    Subscription m_errorHook = installErrorHook();
    SystemClock m_clock;
    KeychainSecureStore m_secureStore{m_clock};
    Application m_application;
};

} // namespace

std::unique_ptr<QObject> startApplicationLibrary(const HostContext& host) {
    initNativeBridge();
    return std::make_unique<Library>(host);
}

} // namespace veltora
