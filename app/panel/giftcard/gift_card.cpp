#include "panel/giftcard/gift_card.h"

#include "base/record_json.h"
#include "panel/client/panel_json.h"
#include "panel/client/xboard_client.h"

namespace veltora {
namespace {

Task<json::value> post(Container* container, const QString& path, const QString& code) {
    return container->read(xboardClientProvider)
        ->xboardRequest(
            {.method = "POST", .path = path, .authenticated = true, .data = json::object{{"code", toJson(code)}}});
}

} // namespace

GiftCardPreview readGiftCardPreview(const QString& code, const json::value& data) {
    const json::object& answer = asJsonMap(data);
    const json::object& info = asJsonMap(member(answer, "code_info"));
    return {.code = code,
            .name = textFormOf(firstMember(info, {"template_name", "name"})),
            .description = textFormOf(member(info, "description")),
            .canRedeem = parseFlexibleBool(member(answer, "can_redeem")),
            .reason = textFormOf(member(answer, "reason")),
            .rewardPreview = asJsonMap(member(answer, "reward_preview"))};
}

Task<GiftCardPreview> previewGiftCard(Container* container, QString code) {
    co_return readGiftCardPreview(code, co_await post(container, "/api/v1/user/gift-card/check", code));
}

Task<QString> redeemGiftCardCode(Container* container, QString code) {
    const json::value data = co_await post(container, "/api/v1/user/gift-card/redeem", code);
    co_return textFormOf(member(asJsonMap(data), "message"));
}

} // namespace veltora
