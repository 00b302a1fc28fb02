// Fractional order keys: texts whose byte order is a list's order, so that moving an item rewrites one row.
#pragma once

#include <QStringList>

#include <optional>

namespace veltora {

/// A key strictly between the two, either of which may be missing. Fails for an invalid key or a wrong order.
QString orderKeyBetween(const std::optional<QString>& lower, const std::optional<QString>& upper);

/// The shortest `count` increasing keys, from "a0" upwards.
QStringList generateOrderKeys(qsizetype count);

} // namespace veltora
