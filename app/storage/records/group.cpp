#include "storage/records/group.h"

#include "base/record_json.h"

namespace veltora {
namespace {

bool isGroupEntry(const json::value& entry) {
    return valueNamed<GroupType>(fromJsonOr<QString>(member(entry, "type"))).has_value();
}

Group readGroup(json::object entry, const ProxiesData& data) {
    const auto memberNames = fromJson<std::optional<QStringList>>(member(entry, "all")).value_or(QStringList());
    entry.erase("all");
    auto group = readRecord<Group>(entry);
    for (const QString& name : memberNames) {
        const auto known = data.proxies.constFind(name);
        if (known != data.proxies.cend() && !member(*known, "type").is_null()) {
            group.all.append(fromJson<Proxy>(*known));
        }
    }
    return group;
}

} // namespace

void describeForm(RecordForm<Proxy>& form) {
    form.require(&Proxy::name, &Proxy::type);
}

void describeForm(RecordForm<Group>& form) {
    form.require(&Group::name);
    form.readWith(&Group::type, [](const json::value& type) { return parseGroupType(fromJson<QString>(type)); });
}

void describeForm(RecordForm<ProxiesData>& form) {
    form.require(&ProxiesData::proxies, &ProxiesData::all);
}

QList<Group> groupsFromProxiesData(const ProxiesData& data) {
    QList<Group> groups;
    for (const QString& name : data.all) {
        if (const auto entry = data.proxies.constFind(name); entry != data.proxies.cend() && isGroupEntry(*entry)) {
            groups.append(readGroup(entry->as_object(), data));
        }
    }
    return groups;
}

void describeForm(RecordForm<Delay>& form) {
    form.require(&Delay::name, &Delay::url);
}

void describeForm(RecordForm<ChangeProxyParams>& form) {
    form.useKebabCase();
}

} // namespace veltora
