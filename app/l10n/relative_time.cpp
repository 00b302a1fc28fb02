#include "l10n/relative_time.h"

#include "l10n/messages.h"

namespace veltora {

// Each division drops the remainder, so 119 minutes are 1 hour, and 364 days are 12 months while
// 365 are 1 year. A future time gives counts of zero or less and passes every test.
QString relativeTimeText(const QDateTime& time, const QDateTime& now) {
    const qint64 minutes = time.secsTo(now) / 60;
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    if (days >= 365) {
        return messages::yearsAgo(days / 365);
    }
    if (days >= 30) {
        return messages::monthsAgo(days / 30);
    }
    if (days >= 1) {
        return messages::daysAgo(days);
    }
    if (hours >= 1) {
        return messages::hoursAgo(hours);
    }
    return minutes >= 1 ? messages::minutesAgo(minutes) : messages::justNow();
}

} // namespace veltora
