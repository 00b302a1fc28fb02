/*
 * Passes the host's quit requests on to the listeners, and remembers in a flag that one came while
 * there were none.
 */
#include "platform/window_ext.h"

namespace veltora {

WindowExt::WindowExt(ChannelHub& hub)
    : m_serving(hub.libraryEnd(channelName).serve(std::bind_front(&WindowExt::handle, this))) {}

Subscription WindowExt::onShouldTerminate(std::function<void()> listener) {
    // Cleared before the call, so one listener alone gets the late delivery, however many requests
    // went unheard.
    if (std::exchange(m_hasUnheardRequest, false)) {
        listener();
    }
    return m_listeners.add(std::move(listener));
}

Task<QVariant> WindowExt::handle(const MethodCall& call) {
    if (call.method == "shouldTerminate") {
        m_hasUnheardRequest = m_listeners.isEmpty();
        m_listeners.notify();
    } else if (call.method != "taskbarCreated") {
        throw NotImplementedError(call);
    }
    return reply();
}

} // namespace veltora
