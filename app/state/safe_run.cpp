/*
 * Holds the parts of `safeRun` that need no template: the report of a failure, and the overloads
 * for actions without a value.
 */
#include "state/safe_run.h"

#include "base/log.h"
#include "state/page_state.h"
#include "state/user_interface.h"

namespace veltora {
namespace {

// Gives the action a value, so that `safeRun` returns true on success and none on failure.
Task<bool> succeeding(Task<> action) {
    co_await action;
    co_return true;
}

} // namespace

void reportFailure(Container& container, const std::exception& error, const SafeRunOptions& options) {
    const QString text = errorText(error);
    writeLog(options.title.value_or("null"), error, LogLevel::warning, StackTrace::included);

    UserInterface& userInterface = container.read(userInterfaceProvider);
    if (options.asMessage) {
        userInterface.showMessage(text);
    } else {
        // The dialog is spawned and not awaited, so the failed operation ends without waiting for
        // the user.
        spawn(userInterface.showConfirmDialog({.text = text, .title = options.title.value_or(QString())}));
    }
}

Task<bool> safeRun(Container* container, Task<> action, SafeRunOptions options) {
    co_return (co_await safeRun(container, succeeding(std::move(action)), std::move(options))).has_value();
}

Task<bool> runCoreSetupSafely(Container* container, Task<> action, LoadingTag tag, QString title) {
    // Lives in the coroutine's frame, so the flag stays raised until the action and its report are
    // over, on failure too.
    const Subscription loading = raiseFlag(*container, loadingProvider(tag));
    co_return co_await safeRun(container, std::move(action), {.title = title, .asMessage = false});
}

} // namespace veltora
