// The lists and details that the panel keeps for an account. Amounts are in cents; what cannot be read is a default.
#pragma once

#include "base/json.h"
#include "storage/records/runtime_enums.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace veltora {

// An order as listed. The defaulted comparison covers all fields, so an order whose status alone
// has changed counts as a different value.
struct PanelOrder {
    QString tradeNo;
    QString planName;
    qint64 totalAmount = 0;
    // In cents, kept beside totalAmount; the reader neither adds it to the total nor takes it off.
    qint64 handlingAmount = 0;
    // Stays unknown for a status that is missing or outside 0 to 3.
    PanelOrderStatus status = PanelOrderStatus::unknown;
    std::optional<QDateTime> createdAt;
    bool operator==(const PanelOrder&) const = default;
};
PanelOrder readPanelOrder(const json::value& item);

struct PaymentMethod {
    qint64 id = 0;
    QString name;
    /// A web address, a path on the panel or a data URL.
    QString icon;
    qint64 feeFixed = 0;
    // A double because a percentage may have a fraction, unlike the fixed fee in whole cents.
    double feePercent = 0;
    bool operator==(const PaymentMethod&) const = default;
};
PaymentMethod readPaymentMethod(const json::value& item);

struct InviteCode {
    QString code;
    std::optional<QDateTime> createdAt;
    bool operator==(const InviteCode&) const = default;
};

// The first five fields are filled by position from one list of numbers, so reordering them there
// mixes up counts, amounts and the rate without any error.
struct InviteOverview {
    qint64 invitedCount = 0;
    qint64 totalCommission = 0;
    qint64 pendingCommissionAmount = 0;
    // In whole percent and not in cents: 10 is shown as 10%.
    qint64 commissionRatePercent = 0;
    // What may be transferred or withdrawn; the pending amount is not part of either check.
    qint64 commissionBalance = 0;
    QList<InviteCode> codes;
    bool operator==(const InviteOverview&) const = default;
};
InviteOverview readInviteOverview(const json::value& data);

struct CommissionRecord {
    QString tradeNo;
    qint64 orderAmount = 0;
    qint64 commission = 0;
    std::optional<QDateTime> createdAt;
    bool operator==(const CommissionRecord&) const = default;
};

// One page of the commission records, together with what is needed to page through the rest.
struct CommissionPage {
    static constexpr int pageSize = 10;

    QList<CommissionRecord> records;
    /// Of all pages.
    qint64 total = 0;
    // Counted from 1. It is the page that was asked for, not a number taken from the answer.
    int page = 1;
    bool operator==(const CommissionPage&) const = default;
};
/// From the whole body: panels differ in where they put the list and the total.
CommissionPage readCommissionPage(const json::value& body, int page);

struct CommissionConfig {
    // True only when the panel has not closed withdrawal and at least one method is left after
    // cleaning the list.
    bool withdrawEnabled = false;
    QStringList withdrawMethods;
    // In cents; with 0 the invite page names no minimum.
    qint64 minimumWithdrawalAmount = 0;
    bool operator==(const CommissionConfig&) const = default;
};
CommissionConfig readCommissionConfig(const json::value& data);

struct TicketMessage {
    QString userId;
    QString message;
    bool isMe = false;
    std::optional<QDateTime> createdAt;
    bool operator==(const TicketMessage&) const = default;
};

// A ticket from the list or one fetched by id. Without a message list in the answer, messages is
// simply empty.
struct SupportTicket {
    qint64 id = 0;
    QString subject;
    // Any status other than 0 counts as closed.
    bool closed = false;
    bool awaitingReply = false;
    std::optional<QDateTime> createdAt;
    // At most shownItemLimit of them, the last ones of the thread.
    QList<TicketMessage> messages;
    bool operator==(const SupportTicket&) const = default;
};
SupportTicket readSupportTicket(const json::value& item);

struct KnowledgeArticle {
    qint64 id = 0;
    QString category;
    QString title;
    QString body;
    bool operator==(const KnowledgeArticle&) const = default;
};
KnowledgeArticle readKnowledgeArticle(const json::value& item, const QString& defaultCategory);
/// From an object of category to articles.
QList<KnowledgeArticle> readKnowledgeArticles(const json::value& data);

struct TrafficLogEntry {
    qint64 upload = 0;
    qint64 download = 0;
    // The server's multiplier for this traffic; 1 changes nothing.
    double rate = 1;
    std::optional<QDateTime> recordAt;
    bool operator==(const TrafficLogEntry&) const = default;
};
TrafficLogEntry readTrafficLogEntry(const json::value& item);

struct PanelNotice {
    qint64 id = 0;
    QString title;
    /// HTML or Markdown.
    QString content;
    QString imageUrl;
    bool pinned = false;
    bool popup = false;
    std::optional<QDateTime> createdAt;
    bool operator==(const PanelNotice&) const = default;
};
PanelNotice readPanelNotice(const json::value& item);

} // namespace veltora
