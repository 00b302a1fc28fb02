// `safeRun`, through which every operation of the user runs, so that no failure goes unseen.
#pragma once

#include "base/provider/container.h"
#include "storage/records/runtime_enums.h"

namespace veltora {

struct SafeRunOptions {
    /// Names the operation in the log and titles the dialog.
    std::optional<QString> title;
    /// Off shows the failure in a dialog.
    bool asMessage = true;
    /// Raises the failure again after it has been shown.
    bool rethrow = false;
};

/// Logs a failure and shows it to the user.
void reportFailure(Container& container, const std::exception& error, const SafeRunOptions& options = {});

/// The action's value, or none when it failed. What is to run before and after it is the caller's own code, with
/// `finally`; a caller that handles the failure itself writes `try`.
template <class T>
Task<std::optional<T>> safeRun(Container* container, Task<T> action, SafeRunOptions options = {}) {
    try {
        co_return co_await action;
    } catch (const std::exception& error) {
        reportFailure(*container, error, options);
        if (options.rethrow) {
            throw;
        }
    }
    co_return std::nullopt;
}

/// Tells whether the action succeeded.
Task<bool> safeRun(Container* container, Task<> action, SafeRunOptions options = {});

/// `safeRun` under a loading flag, with the failure in a dialog.
Task<bool> runCoreSetupSafely(Container* container, Task<> action, LoadingTag tag, QString title);

} // namespace veltora
