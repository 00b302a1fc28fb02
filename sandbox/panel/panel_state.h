// Everything that the stand-in panel knows. Amounts are cents, and times seconds since 1970.
#pragma once

#include "base/json.h"

#include <QHash>
#include <QList>

#include <list>

namespace veltora::sandbox {

inline constexpr const char* demoEmail = "demo@example.com";
inline constexpr const char* demoPassword = "veltora-demo";
/// No mail is sent, so the code is always this one. It counts once it has been asked for.
inline constexpr const char* demoEmailCode = "246810";

inline constexpr qint64 gibibyte = qint64{1} << 30;
inline constexpr qint64 secondsPerDay = 86'400;

struct Order {
    enum class Status { pending, processing, cancelled, completed };

    QString tradeNo;
    qint64 planId = 0;
    QString period;
    /// What is left to pay after discounts and `balanceAmount`.
    qint64 totalAmount = 0;
    qint64 balanceAmount = 0;
    qint64 handlingAmount = 0;
    Status status = Status::pending;
    qint64 createdAt = 0;
    /// When the make-believe customer will have scanned the payment code.
    std::optional<qint64> scannedAt;
};

struct Ticket {
    struct Message {
        QString text;
        bool isMine = true;
        qint64 createdAt = 0;
    };

    qint64 id = 0;
    QString subject;
    qint64 level = 0;
    bool isClosed = false;
    /// Never empty.
    QList<Message> messages;
};

struct Account {
    QString email;
    QString password;
    /// The values of "Authorization" that are accepted.
    QStringList sessions;
    QString subscriptionToken;
    bool isBanned = false;
    qint64 createdAt = 0;
    qint64 lastLoginAt = 0;
    bool remindExpire = true;
    bool remindTraffic = true;

    qint64 balance = 0;
    qint64 discountPercent = 0;
    std::optional<qint64> planId;
    /// None for a plan that never ends.
    std::optional<qint64> expiredAt;
    qint64 upload = 0;
    qint64 download = 0;
    qint64 quota = 0;

    /// The inviter's e-mail address.
    QString invitedBy;
    qint64 commissionBalance = 0;

    /// The lists are newest first.
    QList<Order> orders;
    QList<Ticket> tickets;
    json::array inviteCodes;
    json::array commissions;
    json::array trafficLog;
};

struct Coupon {
    enum class Type { amount = 1, percent };

    Type type = Type::amount;
    qint64 value = 0;
};

struct GiftCard {
    QString name;
    qint64 balance = 0;
    bool isUsed = false;
};

/// What is only ever handed out is kept in the form in which it is sent.
struct PanelState {
    /// The first is the demo account.
    std::list<Account> accounts;
    /// The addresses that have an unused e-mail code.
    QStringList mailed;
    QHash<QString, Coupon> coupons;
    QHash<QString, GiftCard> giftCards;

    json::object guestConfig;
    json::object commissionConfig;
    json::array plans;
    json::array paymentMethods;
    json::array notices;
    json::array articles;

    qint64 nextId = 1000;

    /// Null when there is none.
    Account* accountWhere(const std::function<bool(const Account&)>& matches);
    Account* account(const QString& email);
};

/// A provider that has been in business for a while.
PanelState demoState(qint64 now);

QString randomToken();

/// The item with that value under `key`, or null.
const json::value& itemWith(const json::array& items, std::string_view key, const json::value& value);

} // namespace veltora::sandbox
