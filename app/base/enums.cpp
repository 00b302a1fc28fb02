/*
 * Words the error for a value that matches no supported form, telling a missing text from a wrong
 * one.
 */
#include "base/enums.h"

#include "base/error.h"

namespace veltora::detail {

void throwUnsupportedValue(const std::optional<QString>& text, const QStringList& supported) {
    throw Error((text ? '`' + *text + "` is not one of the supported values: "
                      : "A value must be provided. Supported values: ") +
                supported.join(", "));
}

} // namespace veltora::detail
