#include "platform/method_channel.h"

#include "base/async.h"

namespace veltora {

namespace {

Task<QVariant> deliver(std::shared_ptr<std::weak_ptr<MethodHandler>> receiver, MethodCall call) {
    co_await nextTurn();
    const auto handler = receiver->lock();
    if (!handler) {
        throw NotImplementedError(call);
    }
    co_return co_await (*handler)(std::move(call));
}

Task<> ignoringAbsence(Task<QVariant> call) {
    try {
        co_await call;
    } catch (const NotImplementedError&) {
        co_return;
    }
}

} // namespace

NotImplementedError::NotImplementedError(const MethodCall& call) : Error("Method not implemented: " + call.method) {}

Task<QVariant> reply(QVariant value) {
    co_return value;
}

Task<QVariant> MethodChannel::invoke(const QString& method, const QVariant& arguments) const {
    return deliver(m_other, {.method = method, .arguments = arguments});
}

void MethodChannel::send(const QString& method, const QVariant& arguments) const {
    spawn(ignoringAbsence(invoke(method, arguments)));
}

Subscription MethodChannel::serve(MethodHandler handler) const {
    const auto served = std::make_shared<MethodHandler>(std::move(handler));
    *m_own = served;
    // A call that is still waiting keeps the handler alive, so the slot has to be cleared as well.
    return Subscription([slot = m_own, served] {
        if (slot->lock() == served) {
            slot->reset();
        }
    });
}

MethodChannel MethodChannel::otherEnd() const {
    MethodChannel end = *this;
    std::swap(end.m_own, end.m_other);
    return end;
}

MethodChannel ChannelHub::hostEnd(const QString& name) {
    const auto known = m_hostEnds.constFind(name);
    return known != m_hostEnds.cend() ? *known : *m_hostEnds.insert(name, MethodChannel());
}

} // namespace veltora
