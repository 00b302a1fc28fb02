// A source of values over time, such as a watched database query.
#pragma once

#include "base/subscription.h"

#include <exception>
#include <functional>

namespace veltora {

template <class T>
struct Observer {
    std::function<void(T)> onValue;
    std::function<void(std::exception_ptr)> onError;
};

/// Calling a stream subscribes to it. It delivers on the UI thread, from a later turn of the event loop until the
/// subscription is dropped, and may go on after an error.
template <class T>
using Stream = std::function<Subscription(Observer<T>)>;

} // namespace veltora
