/*
 * Asks the panel about a gift card code and redeems it. Both calls send the code through the same
 * authenticated POST and differ in the path and in what they read from the answer: a whole
 * preview, or just a message. Neither keeps state or refreshes the session.
 */
#include "panel/giftcard/gift_card.h"

#include "base/record_json.h"
#include "base/text.h"
#include "panel/client/panel_json.h"
#include "panel/client/xboard_client.h"

namespace veltora {
namespace {

// Not a coroutine itself: path and code are read while the request is built, so the references
// need not outlive the call.
Task<json::value> post(Container* container, const QString& path, const QString& code) {
    return container->read(xboardClientProvider)
        ->xboardRequest(
            {.method = "POST", .path = path, .authenticated = true, .data = json::object{{"code", toJson(code)}}});
}

/// Each reward is a line of its own, "name: value".
json::object shownRewards(const json::value& preview) {
    constexpr std::size_t mostRewards = 32;
    json::object rewards;
    for (const auto& [name, value] : asJsonMap(preview)) {
        if (rewards.size() == mostRewards) {
            break;
        }
        // Names that are equal once shortened share one key, and the later reward replaces the
        // earlier.
        rewards[cutToLength(toQString(name), shownNameLimit).toStdString()] = toJson(shownTextOf(value));
    }
    return rewards;
}

} // namespace

GiftCardPreview readGiftCardPreview(const QString& code, const json::value& data) {
    const json::object& answer = asJsonMap(data);
    const json::object& info = asJsonMap(member(answer, "code_info"));
    return {.code = code,
            .name = shownTextOf(firstMember(info, {"template_name", "name"})),
            .description = shownTextOf(member(info, "description"), shownMessageLimit),
            .canRedeem = parseFlexibleBool(member(answer, "can_redeem")),
            .reason = shownTextOf(member(answer, "reason"), shownMessageLimit),
            .rewardPreview = shownRewards(member(answer, "reward_preview"))};
}

// The code is taken by value because it is used again after the wait, when the caller's string may
// be gone.
Task<GiftCardPreview> previewGiftCard(Container* container, QString code) {
    co_return readGiftCardPreview(code, co_await post(container, "/api/v1/user/gift-card/check", code));
}

Task<QString> redeemGiftCardCode(Container* container, QString code) {
    // A failed request throws here, so a returned message, even an empty one, means that the panel
    // accepted the code.
    const json::value data = co_await post(container, "/api/v1/user/gift-card/redeem", code);
    co_return shownTextOf(member(asJsonMap(data), "message"), shownMessageLimit);
}

} // namespace veltora
