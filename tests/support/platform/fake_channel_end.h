// The far end of a method channel, for testing whoever holds the near one.
#pragma once

#include "base/collections.h"
#include "platform/method_channel.h"

namespace veltora::test {

/// Records every call and answers it from `answers`, or with null:
///
///     FakeChannelEnd host{hub.hostEnd(WifiSsid::channelName)};
///     host.answers["getSsid"] = "Home";
class FakeChannelEnd {
public:
    explicit FakeChannelEnd(const MethodChannel& end) : channel(end) {}
    Q_DISABLE_COPY_MOVE(FakeChannelEnd)

    QStringList methods() const { return mapped(calls, &MethodCall::method); }

    /// The newest call of a method; an empty one when there was none.
    MethodCall last(const QString& method) const {
        const auto found = std::ranges::find(calls.crbegin(), calls.crend(), method, &MethodCall::method);
        return found == calls.crend() ? MethodCall() : *found;
    }

    MethodChannel channel;
    QList<MethodCall> calls;
    QVariantHash answers;

private:
    Subscription m_serving = channel.serve([this](const MethodCall& call) {
        calls.append(call);
        return reply(answers.value(call.method));
    });
};

} // namespace veltora::test
