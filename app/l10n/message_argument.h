// What a message puts in place of {0} or {1}: a text as it is, or a whole number as its digits.
#pragma once

#include <QString>

#include <concepts>
#include <utility>

namespace veltora {

struct MessageArgument {
    MessageArgument(QString value) : text(std::move(value)) {}
    MessageArgument(const char* value) : text(QString::fromUtf8(value)) {}
    MessageArgument(std::integral auto value) : text(QString::number(value)) {}

    QString text;
};

} // namespace veltora
