#include "storage/records/proxy_group.h"

#include "base/record_json.h"

namespace veltora {

void describeForm(RecordForm<ProxyGroup>& form) {
    form.useKebabCase();
    form.rename(&ProxyGroup::profileId, "profileId");
    form.rename(&ProxyGroup::disableUDP, "disable-udp");
    form.require(&ProxyGroup::name, &ProxyGroup::type);
    form.readWith(&ProxyGroup::id,
                  [](const json::value& id) { return id.is_null() ? nextSnowflakeId() : fromJson<Id>(id); });
    // Configurations usually give a single status as a bare number.
    form.readWith(&ProxyGroup::expectedStatus, [](const json::value& status) {
        return status.is_int64() ? jsonText(status) : fromJson<std::optional<QString>>(status);
    });
}

} // namespace veltora
