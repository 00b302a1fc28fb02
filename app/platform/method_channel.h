// Named channels over which the host program and the application library call each other, within one process.
#pragma once

#include "base/error.h"
#include "base/subscription.h"
#include "base/task.h"

#include <QHash>
#include <QVariant>

namespace veltora {

struct MethodCall {
    QString method;
    QVariant arguments;

    /// One entry of arguments that are a map; null when there is none.
    QVariant argument(const QString& key) const { return arguments.toMap().value(key); }
};

/// The answer to a method that the other end does not serve.
class NotImplementedError : public Error {
public:
    explicit NotImplementedError(const MethodCall& call);
};

/// Answers a call. What it throws reaches the caller.
using MethodHandler = std::function<Task<QVariant>(MethodCall)>;

/// An answer that is known at once.
Task<QVariant> reply(QVariant value = {});

/// One end of a channel. Calls arrive in the order they were made, in a later turn of the event loop.
class MethodChannel {
public:
    Task<QVariant> invoke(const QString& method, const QVariant& arguments = {}) const;

    /// Makes a call whose answer is of no interest, nor whether anybody serves it.
    void send(const QString& method, const QVariant& arguments = {}) const;

    /// Answers the other end's calls until the subscription is dropped or another handler takes over.
    Subscription serve(MethodHandler handler) const;

private:
    friend class ChannelHub;
    using Slot = std::shared_ptr<std::weak_ptr<MethodHandler>>;

    MethodChannel() = default;
    MethodChannel otherEnd() const;

    Slot m_own = std::make_shared<std::weak_ptr<MethodHandler>>();
    Slot m_other = std::make_shared<std::weak_ptr<MethodHandler>>();
};

/// Hands out the two ends of each channel. They may outlive the hub.
class ChannelHub {
public:
    MethodChannel hostEnd(const QString& name);
    MethodChannel libraryEnd(const QString& name) { return hostEnd(name).otherEnd(); }

private:
    QHash<QString, MethodChannel> m_hostEnds;
};

} // namespace veltora
