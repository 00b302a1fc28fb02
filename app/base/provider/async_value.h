// The value of a provider whose data arrives later.
#pragma once

#include <exception>
#include <optional>

namespace veltora {

template <class T>
struct AsyncValue {
    /// The latest data. It stays while newer data is loading or has failed.
    std::optional<T> data;
    /// The latest failure. It stays while another attempt is loading.
    std::exception_ptr error;
    bool isLoading = false;

    T dataOrThrow() const {
        if (error) {
            std::rethrow_exception(error);
        }
        return data.value();
    }

    bool operator==(const AsyncValue&) const = default;
};

} // namespace veltora
