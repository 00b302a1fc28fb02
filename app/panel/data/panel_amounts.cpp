/*
 * Formats cents, names billing periods and takes percentages of cents, with integer arithmetic
 * throughout.
 */
#include "panel/data/panel_amounts.h"

#include "l10n/messages.h"
#include "panel/site/site_bootstrap.h"

#include <limits>

namespace veltora {

QString formatPanelAmount(Container& container, qint64 cents) {
    // Unsigned, so that the smallest amount has a magnitude too.
    const quint64 magnitude = cents < 0 ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    // The minus sign follows the currency sign, and the remainder is padded: -1905 cents end in
    // "-19.05", not "-19.5".
    return container.read(panelSiteConfigProvider)->currency + (cents < 0 ? "-" : "") + QString::number(magnitude / 100) +
           '.' + QString::number(magnitude % 100).rightJustified(2, '0');
}

QString planPeriodLabel(const QString& periodKey) {
    // The table is built once but holds functions, so each call asks for the label anew instead of
    // keeping the first text.
    static const QHash<QString, QString (*)()> labels{
        {"month_price", messages::monthly},         {"quarter_price", messages::quarterly},
        {"half_year_price", messages::halfYearly},  {"year_price", messages::yearly},
        {"two_year_price", messages::twoYearly},    {"three_year_price", messages::threeYearly},
        {"onetime_price", messages::oneTime},       {"reset_price", messages::resetTraffic}};
    const auto label = labels.find(periodKey);
    return label == labels.end() ? periodKey : (*label)();
}

qint64 percentOfCents(qint64 cents, qint64 percent) {
    // The product of two 64-bit numbers always fits in 128 bits.
    const __int128 hundredths = static_cast<__int128>(cents) * percent;
    // Division cuts towards zero, so half a cent is added with the sign of the product first: -250
    // becomes -300 and then -3.
    const __int128 whole = (hundredths + (hundredths < 0 ? -50 : 50)) / 100;
    return static_cast<qint64>(std::clamp<__int128>(whole, std::numeric_limits<qint64>::min(),
                                                    std::numeric_limits<qint64>::max()));
}

} // namespace veltora
