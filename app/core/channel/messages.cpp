/*
 * Turns one message of the core into a result, with defaults for an absent id or code.
 */
#include "core/channel/messages.h"

#include "base/record_json.h"

namespace veltora {

ActionResult readActionResult(json::value message) {
    ActionResult result{.method = fromJson<ActionMethod>(member(message, "method")),
                        .id = fromJson<std::optional<QString>>(member(message, "id")).value_or(QString())};
    // Each code but 0, be it 7 or -1, becomes `error`.
    if (fromJson<std::optional<int>>(member(message, "code")).value_or(0) != 0) {
        result.code = ResultType::error;
    }
    result.data = std::move(message.as_object()["data"]);
    return result;
}

} // namespace veltora
