// Invitations, their commission, and gift cards.
#include "sandbox_panel/endpoint.h"
#include "sandbox_panel/orders.h"

namespace veltora::sandbox {
namespace {

constexpr size_t maxInviteCodes = 5;
constexpr const char* cardIsUsed = "This gift card has been used";

json::value invitations(const Call& call) {
    const Account& user = *call.user;
    qint64 earned = 0;
    for (const json::value& record : user.commissions) {
        earned += fromJsonOr<qint64>(member(record, "get_amount"));
    }
    const auto invited = std::ranges::count(call.state.accounts, user.email, &Account::invitedBy);
    return {{"codes", user.inviteCodes},
            {"stat", json::array{invited, earned, 0, commissionPercent, user.commissionBalance}}};
}

json::value commissions(const Call& call) {
    return pageOf(call.user->commissions, call, call.fields.contains("page_size") ? call.number("page_size") : 10);
}

json::value makeInviteCode(const Call& call) {
    json::array& codes = call.user->inviteCodes;
    require(codes.size() < maxInviteCodes, "You cannot make any more invitation codes");
    codes.insert(codes.begin(),
                 json::object{{"code", toJson(randomToken().first(8).toUpper())}, {"created_at", call.now}});
    return true;
}

json::value transferCommission(const Call& call) {
    const qint64 amount = call.number("transfer_amount");
    require(amount > 0, "The amount is not valid", 422);
    require(amount <= call.user->commissionBalance, "Insufficient commission balance");
    call.user->commissionBalance -= amount;
    call.user->balance += amount;
    return true;
}

GiftCard& giftCardOf(const Call& call) {
    const auto card = call.state.giftCards.find(call.requiredText("code"));
    require(card != call.state.giftCards.end(), "The gift card does not exist");
    return *card;
}

json::value checkGiftCard(const Call& call) {
    const GiftCard& card = giftCardOf(call);
    return {{"code_info", json::object{{"template_name", toJson(card.name)}, {"description", "Adds to your balance"}}},
            {"can_redeem", !card.isUsed},
            {"reason", card.isUsed ? json::value(cardIsUsed) : json::value()},
            {"reward_preview", json::object{{"balance", card.balance}}}};
}

json::value redeemGiftCard(const Call& call) {
    GiftCard& card = giftCardOf(call);
    require(!card.isUsed, cardIsUsed);
    card.isUsed = true;
    call.user->balance += card.balance;
    return json::object{{"message", "The gift card has been redeemed"}};
}

} // namespace

QList<Endpoint> rewardEndpoints() {
    return {{"GET", "/user/invite/fetch", invitations},
            {"GET", "/user/invite/details", commissions, false},
            {"GET", "/user/invite/save", makeInviteCode},
            {"GET", "/user/comm/config", [](const Call& call) -> json::value { return call.state.commissionConfig; }},
            {"POST", "/user/transfer", transferCommission},
            {"POST", "/user/gift-card/check", checkGiftCard},
            {"POST", "/user/gift-card/redeem", redeemGiftCard}};
}

} // namespace veltora::sandbox
