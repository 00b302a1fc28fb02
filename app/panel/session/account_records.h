// What the panel says about itself and about the signed-in user. Amounts are in cents.
#pragma once

#include "base/json.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace veltora {

/// The panel's public settings.
struct GuestConfig {
    bool emailVerify = false;
    bool inviteForce = false;
    bool captcha = false;
    bool registrationOpen = true;
    QString appUrl;
    QString tosUrl;
    QString logoUrl;
    /// The domains that an address may be registered with; any when there are none.
    QStringList emailWhitelistSuffixes;
    bool operator==(const GuestConfig&) const = default;
};
GuestConfig readGuestConfig(const json::value& data);

struct PanelUserInfo {
    QString email;
    qint64 balance = 0;
    qint64 commissionBalance = 0;
    std::optional<qint64> planId;
    std::optional<QDateTime> expiredAt;
    bool remindExpire = false;
    bool remindTraffic = false;
    /// In percent.
    qint64 discount = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> lastLoginAt;
    bool operator==(const PanelUserInfo&) const = default;
};
PanelUserInfo readPanelUserInfo(const json::value& data);

struct PlanPrice {
    /// Such as "month_price".
    QString periodKey;
    qint64 amount = 0;
    bool operator==(const PlanPrice&) const = default;
};

struct PanelPlan {
    qint64 id = 0;
    QString name;
    /// HTML.
    QString content;
    qint64 transferEnable = 0;
    std::optional<qint64> speedLimit;
    std::optional<qint64> deviceLimit;
    bool sell = true;
    /// The shortest period first.
    QList<PlanPrice> prices;
    bool operator==(const PanelPlan&) const = default;
};
PanelPlan readPanelPlan(const json::value& data);

struct PanelSubscription {
    QString subscribeUrl;
    /// These three are bytes.
    qint64 upload = 0;
    qint64 download = 0;
    qint64 transferEnable = 0;
    std::optional<QDateTime> expiredAt;
    std::optional<PanelPlan> plan;
    bool active = true;

    double usedBytes() const { return static_cast<double>(upload) + static_cast<double>(download); }
    /// From 0 to 1; 0 without an allowance.
    double usedTrafficRatio() const;
    bool operator==(const PanelSubscription&) const = default;
};
PanelSubscription readPanelSubscription(const json::value& data);

} // namespace veltora
