/*
 * Presents the state of networkDetectionProvider to the card and keeps no copy of it: the getters
 * read the provider anew at each call. While there is no address information, the address and the
 * flag are both empty texts.
 */
#include "dashboard/cards/network_detection_model.h"

#include "l10n/messages.h"
#include "state/network_state.h"
#include "state/user_interface.h"

namespace veltora {

QString countryFlagText(const QString& countryCode) {
    // Capitals first, because the offset leads from A to Z into the regional indicators: U is 85,
    // and 85 + 127397 = 127482, or U+1F1FA.
    const QString upper = countryCode.toUpper();
    if (upper.size() != 2) {
        return countryCode;
    }
    constexpr char32_t regionalIndicatorOffset = 127397;
    const std::array<char32_t, 2> flag{upper[0].unicode() + regionalIndicatorOffset,
                                       upper[1].unicode() + regionalIndicatorOffset};
    // The indicators lie beyond U+FFFF, so each takes two UTF-16 units and cannot be a single
    // QChar.
    return QString::fromUcs4(flag.data(), flag.size());
}

bool NetworkDetectionModel::hasIpInfo() const {
    return container().read(networkDetectionProvider).ipInfo.has_value();
}

bool NetworkDetectionModel::isLoading() const {
    return container().read(networkDetectionProvider).isLoading;
}

QString NetworkDetectionModel::ip() const {
    const auto& info = container().read(networkDetectionProvider).ipInfo;
    return info ? info->ip : QString();
}

QString NetworkDetectionModel::flag() const {
    const auto& info = container().read(networkDetectionProvider).ipInfo;
    return info ? countryFlagText(info->countryCode) : QString();
}

void NetworkDetectionModel::showTip() {
    spawn(container()
              .read(userInterfaceProvider)
              .showConfirmDialog({.text = messages::detectionTip(), .title = messages::tip(), .offersCancel = false}));
}

void NetworkDetectionModel::start() {
    watch(networkDetectionProvider);
}

} // namespace veltora
