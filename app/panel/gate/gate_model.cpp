/*
 * Derives what the account gate shows from the account session alone. start() watches the session,
 * and the face and the error texts are read from it anew on each call, so there is no copy to keep
 * in step.
 */
#include "panel/gate/gate_model.h"

#include "base/text.h"
#include "panel/session/account_session.h"

namespace veltora {

GateModel::Face GateModel::face() const {
    const auto session = container().read(accountSessionProvider);
    if (!session.data) {
        // The error counts only without data: a session that is still held keeps its face when a
        // later load fails.
        return session.error ? Failed : Loading;
    }
    return !session.data->configured ? NotConfigured : session.data->loggedIn ? SignedIn : SignedOut;
}

QString GateModel::error() const {
    const auto failure = container().read(accountSessionProvider).error;
    return failure ? errorText(failure) : QString();
}

QString GateModel::plainError() const {
    return htmlToPlainText(error());
}

void GateModel::start() {
    watch(accountSessionProvider);
}

Task<> GateModel::reload() {
    return container().read(accountSessionNotifierProvider).reload();
}

} // namespace veltora
