// One profile. Its content is the file that `AppPaths::profileFilePath` names.
#pragma once

#include "base/ids.h"
#include "storage/records/subscription_info.h"

#include <QDateTime>

#include <chrono>

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(OverwriteType, standard, script, custom)
BOOST_DEFINE_ENUM_CLASS(ProfileType, file, url)

/// The node that the user chose, by group name.
using SelectedMap = OrderedMap<QString, QString>;

struct Profile {
    Id id = 0;
    QString label;
    /// The group last shown on the proxies page.
    std::optional<QString> currentGroupName;
    /// Empty for a profile made from a file.
    QString url;
    std::optional<QDateTime> lastUpdateDate;
    std::chrono::microseconds autoUpdateDuration = std::chrono::hours(24);
    std::optional<SubscriptionInfo> subscriptionInfo;
    bool autoUpdate = true;
    SelectedMap selectedMap;
    /// The groups that are unfolded in the list layout.
    OrderedSet<QString> unfoldSet;
    OverwriteType overwriteType = OverwriteType::standard;
    std::optional<Id> scriptId;
    std::optional<qint64> order;

    ProfileType type() const { return url.isEmpty() ? ProfileType::file : ProfileType::url; }
    bool operator==(const Profile&) const = default;
};
BOOST_DESCRIBE_STRUCT(Profile, (),
                      (id, label, currentGroupName, url, lastUpdateDate, autoUpdateDuration, subscriptionInfo,
                       autoUpdate, selectedMap, unfoldSet, overwriteType, scriptId, order))
void describeForm(RecordForm<Profile>& form);

/// A profile or provider whose update failed, and why.
struct UpdatingMessage {
    QString label;
    QString message;
    bool operator==(const UpdatingMessage&) const = default;
};
BOOST_DESCRIBE_STRUCT(UpdatingMessage, (), (label, message))

} // namespace veltora
