/*
 * Turns the panel's JSON answers into the plain records that the account's screens show. The
 * readers look members up by their JSON names and pass them through tolerant parsers, so a field
 * that is missing or of an odd type ends as a default and does not spoil the rest of the record.
 * Text and lists meant for display go through helpers that take a limit, which keeps a huge answer
 * from flooding a page. The readers hold no state; those for lists and details apply a reader for
 * one item to each element they keep.
 */
#include "panel/data/panel_records.h"

#include "base/collections.h"
#include "base/text.h"
#include "panel/client/panel_json.h"

namespace veltora {
namespace {

std::optional<QDateTime> creationOf(const json::value& item) {
    return parseFlexibleDate(member(item, "created_at"));
}

InviteCode readInviteCode(const json::value& item) {
    return {.code = shownTextOf(member(item, "code")), .createdAt = creationOf(item)};
}

CommissionRecord readCommissionRecord(const json::value& item) {
    return {.tradeNo = shownTextOf(member(item, "trade_no")),
            .orderAmount = parseFlexibleInt(member(item, "order_amount")),
            .commission = parseFlexibleInt(member(item, "get_amount")),
            .createdAt = creationOf(item)};
}

TicketMessage readTicketMessage(const json::value& item) {
    return {.userId = shownTextOf(member(item, "user_id")),
            .message = shownTextOf(member(item, "message"), shownMessageLimit),
            .isMe = parseFlexibleBool(member(item, "is_me")),
            .createdAt = creationOf(item)};
}

} // namespace

PanelOrder readPanelOrder(const json::value& item) {
    // The fallback is -1 because 0 is itself a valid status: a missing status must not pass for a
    // real one. Only 0 to 3 are cast to the enum, so both -1 and a newer value such as 7 become
    // unknown.
    const qint64 status = parseFlexibleInt(member(item, "status"), -1);
    return {.tradeNo = shownTextOf(member(item, "trade_no")),
            .planName = shownTextOf(member(member(item, "plan"), "name")),
            .totalAmount = parseFlexibleInt(member(item, "total_amount")),
            .handlingAmount = parseFlexibleInt(member(item, "handling_amount")),
            .status = status >= 0 && status <= 3 ? static_cast<PanelOrderStatus>(status) : PanelOrderStatus::unknown,
            .createdAt = creationOf(item)};
}

// The icon is taken in its plain text form, without the display limit that the name gets, since a
// data URL that was cut short would no longer decode.
PaymentMethod readPaymentMethod(const json::value& item) {
    return {.id = parseFlexibleInt(member(item, "id")),
            .name = shownTextOf(member(item, "name")),
            .icon = textFormOf(member(item, "icon")),
            .feeFixed = parseFlexibleInt(member(item, "handling_fee_fixed")),
            .feePercent = parseFlexibleDouble(member(item, "handling_fee_percent"), 0)};
}

InviteOverview readInviteOverview(const json::value& data) {
    // The numbers carry no names, only positions, so the order of the reads below is the format.
    // value() gives 0 past the end of the list: a stat of [3, 12500] means 3 invited, 125.00 of
    // commission and zeros for the rest.
    const QList<qint64> numbers =
        mapped(asJsonList(member(data, "stat")), [](const json::value& number) { return parseFlexibleInt(number); });
    return {.invitedCount = numbers.value(0),
            .totalCommission = numbers.value(1),
            .pendingCommissionAmount = numbers.value(2),
            .commissionRatePercent = numbers.value(3),
            .commissionBalance = numbers.value(4),
            .codes = mapped(shownItemsOf(member(data, "codes")), readInviteCode)};
}

CommissionPage readCommissionPage(const json::value& body, int page) {
    // The list is either "data" itself or the "data" member inside it, as paginated answers have
    // it.
    const json::value& data = member(body, "data");
    const auto records = mapped(shownItemsOf(data.is_array() ? data : member(data, "data")), readCommissionRecord);
    // The outer total wins, then the inner one, then the number of records read. With no outer
    // total, an inner total of 0 and two records, the total is 2; with an outer total of 57 it is
    // 57.
    const qint64 innerTotal = parseFlexibleInt(member(data, "total"));
    return {.records = records,
            .total = parseFlexibleInt(member(body, "total"), innerTotal < 1 ? records.size() : innerTotal),
            .page = page};
}

CommissionConfig readCommissionConfig(const json::value& data) {
    // The methods come as one comma-separated string or as a list; both are limited in number and
    // then trimmed and shortened alike.
    const json::value& listed = member(data, "withdraw_methods");
    QStringList methods = mapped(listed.is_string() ? textFormOf(listed).split(',').mid(0, shownItemLimit)
                                                    : mapped(shownItemsOf(listed), textFormOf),
                                 [](const QString& method) { return cutToLength(method.trimmed(), shownNameLimit); });
    // Blanks and repeats can only be told after trimming: "a, b,,a" is split into four parts and
    // ends as "a" and "b".
    methods.removeAll(QString());
    methods.removeDuplicates();
    // Withdrawal without a method to choose would lead nowhere, so an empty list disables it even
    // when the panel has not closed it. The minimum of 20,000 cents, which is 200.00, is set here
    // and not read from the answer.
    return {.withdrawEnabled = !parseFlexibleBool(member(data, "withdraw_close")) && !methods.isEmpty(),
            .withdrawMethods = methods,
            .minimumWithdrawalAmount = 20'000};
}

// The ticket's "message" member is the list of its messages, while in each of those the same name
// holds the text. A thread that is too long loses its beginning and keeps its last messages.
SupportTicket readSupportTicket(const json::value& item) {
    return {.id = parseFlexibleInt(member(item, "id")),
            .subject = shownTextOf(member(item, "subject")),
            .closed = parseFlexibleInt(member(item, "status")) != 0,
            .awaitingReply = parseFlexibleInt(member(item, "reply_status")) != 0,
            .createdAt = creationOf(item),
            .messages =
                mapped(shownItemsOf(member(item, "message"), shownItemLimit, KeptEnd::last), readTicketMessage)};
}

// Only a null category gives way to defaultCategory, which lets an article name its own category
// even when it is listed under another.
KnowledgeArticle readKnowledgeArticle(const json::value& item, const QString& defaultCategory) {
    const json::value& category = member(item, "category");
    return {.id = parseFlexibleInt(member(item, "id")),
            .category = cutToLength(category.is_null() ? defaultCategory : textFormOf(category), shownNameLimit),
            .title = shownTextOf(member(item, "title")),
            .body = shownTextOf(firstMember(item, {"body", "content"}), shownContentLimit)};
}

// Anything but an object gives an empty list. The limit is shared by the categories, so the order
// in which the object lists them decides which articles are kept.
QList<KnowledgeArticle> readKnowledgeArticles(const json::value& data) {
    QList<KnowledgeArticle> articles;
    if (const json::object* categories = data.if_object()) {
        for (const auto& [category, items] : *categories) {
            // What is left of the limit is worked out once per category, before its loop starts:
            // after 30 articles, the next category may add at most shownItemLimit - 30.
            for (const json::value& item : shownItemsOf(items, shownItemLimit - articles.size())) {
                articles << readKnowledgeArticle(item, toQString(category));
            }
        }
    }
    return articles;
}

// A rate that cannot be read counts as 1, which leaves the traffic unscaled; 0 would make it look
// free.
TrafficLogEntry readTrafficLogEntry(const json::value& item) {
    return {.upload = parseFlexibleInt(member(item, "u")),
            .download = parseFlexibleInt(member(item, "d")),
            .rate = parseFlexibleDouble(member(item, "server_rate"), 1),
            .recordAt = parseFlexibleDate(member(item, "record_at"))};
}

// Several fields are accepted under more than one name, since the same notice field is spelled
// differently in different answers.
PanelNotice readPanelNotice(const json::value& item) {
    return {.id = parseFlexibleInt(member(item, "id")),
            .title = shownTextOf(member(item, "title")),
            .content = shownTextOf(firstMember(item, {"content", "body"}), shownContentLimit),
            .imageUrl = textFormOf(firstMember(item, {"img_url", "image_url"})),
            .pinned = parseFlexibleBool(firstMember(item, {"pinned", "is_pinned", "is_top", "top"})),
            .popup = parseFlexibleBool(firstMember(item, {"popup", "is_popup", "show_popup"})),
            .createdAt = creationOf(item)};
}

} // namespace veltora
