#include "storage/records/subscription_info.h"

#include "base/record_json.h"

namespace veltora {

SubscriptionInfo parseSubscriptionUserinfo(const std::optional<QString>& header) {
    QHash<QString, qint64> values;
    for (const QString& part : header.value_or(QString()).split(';')) {
        if (const QStringList sides = part.trimmed().split('='); sides.size() > 1) {
            values[sides[0]] = sides[1].toLongLong();
        }
    }
    return {.upload = values.value("upload"),
            .download = values.value("download"),
            .total = values.value("total"),
            .expire = values.value("expire")};
}

std::optional<SubscriptionInfo> readCoreSubscriptionInfo(const json::value& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    const auto number = [object = fromJson<json::object>(value)](std::string_view key) {
        return fromJson<std::optional<qint64>>(member(object, key)).value_or(0);
    };
    return SubscriptionInfo{.upload = number("Upload"),
                            .download = number("Download"),
                            .total = number("Total"),
                            .expire = number("Expire")};
}

} // namespace veltora
