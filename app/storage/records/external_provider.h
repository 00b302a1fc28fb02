// A proxy provider or rule provider of the running configuration.
#pragma once

#include "storage/records/subscription_info.h"

#include <QDateTime>

namespace veltora {

struct ExternalProvider {
    QString name;
    QString type;
    std::optional<QString> path;
    qint64 count = 0;
    std::optional<SubscriptionInfo> subscriptionInfo;
    /// How the provider is fetched.
    QString vehicleType;
    QDateTime updateAt;
    bool operator==(const ExternalProvider&) const = default;
};
BOOST_DESCRIBE_STRUCT(ExternalProvider, (), (name, type, path, count, subscriptionInfo, vehicleType, updateAt))

inline void describeForm(RecordForm<ExternalProvider>& form) {
    using P = ExternalProvider;
    form.useKebabCase();
    form.require(&P::name, &P::type, &P::count, &P::vehicleType, &P::updateAt);
    form.readWith(&P::subscriptionInfo, readCoreSubscriptionInfo);
}

} // namespace veltora
