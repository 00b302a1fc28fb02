// The age of a time stamp in words.
#pragma once

#include <QDateTime>

namespace veltora {

/// "5 minutes ago", in the largest unit that fits, with months of 30 days and years of 365. Less than a minute ago
/// and any time in the future are "Just now".
QString relativeTimeText(const QDateTime& time, const QDateTime& now);

} // namespace veltora
