// What the user reads of a failed HTTP request where the client found more than that the network failed.
#pragma once

#include "base/http/http_error.h"

namespace veltora {

/// A failed request told in the user's words, which say what to change.
class NetworkFailure : public Error {
public:
    using Error::Error;
};

/// The words for what the client found; none where its kind says all.
std::optional<QString> toldFailureOf(const HttpError& error);

} // namespace veltora
