// How every purchase screen shows money and billing periods.
#pragma once

#include "base/provider/container.h"

namespace veltora {

/// The site's currency sign and the amount with two decimals, such as "¥19.90". Exact: no floating point.
QString formatPanelAmount(Container& container, qint64 cents);

/// "Monthly" for "month_price"; an unknown key as it is.
QString planPeriodLabel(const QString& periodKey);

/// `percent` of `cents`, rounded to whole cents with halves away from zero, and kept within the range of cents.
qint64 percentOfCents(qint64 cents, qint64 percent);

} // namespace veltora
