// Gift cards: what the panel says of one before it is redeemed, and redeeming it.
#pragma once

#include "base/json.h"
#include "base/provider/container.h"

namespace veltora {

struct GiftCardPreview {
    /// As it was sent.
    QString code;
    QString name;
    QString description;
    bool canRedeem = false;
    /// Why it cannot be redeemed, or what to mind.
    QString reason;
    json::object rewardPreview;
    bool operator==(const GiftCardPreview&) const = default;
};
GiftCardPreview readGiftCardPreview(const QString& code, const json::value& data);

Task<GiftCardPreview> previewGiftCard(Container* container, QString code);

/// The panel's message; the card is redeemed once this returns. The session is to be refreshed after it, since the
/// card may change the balance, the plan or the traffic.
Task<QString> redeemGiftCardCode(Container* container, QString code);

} // namespace veltora
