// Groups, nodes and latencies as the running core reports them.
#pragma once

#include "base/record.h"
#include "storage/records/group_type.h"

namespace veltora {

/// A node, or a group that is a member of another.
struct Proxy {
    QString name;
    QString type;
    std::optional<QString> now;
    bool operator==(const Proxy&) const = default;
};
BOOST_DESCRIBE_STRUCT(Proxy, (), (name, type, now))
void describeForm(RecordForm<Proxy>& form);

struct Group {
    GroupType type = GroupType::Selector;
    QList<Proxy> all;
    /// The member in use.
    std::optional<QString> now;
    std::optional<bool> hidden;
    std::optional<QString> testUrl;
    QString icon;
    QString name;
    bool operator==(const Group&) const = default;
};
BOOST_DESCRIBE_STRUCT(Group, (), (type, all, now, hidden, testUrl, icon, name))
void describeForm(RecordForm<Group>& form);

/// The reply to `getProxies`: every node and group by name, and the names in the core's order.
struct ProxiesData {
    QHash<QString, json::value> proxies;
    QStringList all;
    bool operator==(const ProxiesData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxiesData, (), (proxies, all))
void describeForm(RecordForm<ProxiesData>& form);

/// The groups in the core's order, each with the members that the core knows.
QList<Group> groupsFromProxiesData(const ProxiesData& data);

struct Delay {
    QString name;
    QString url;
    /// Milliseconds; 0 while a test runs, negative for a failure.
    std::optional<int> value;
    bool operator==(const Delay&) const = default;
};
BOOST_DESCRIBE_STRUCT(Delay, (), (name, url, value))
void describeForm(RecordForm<Delay>& form);

struct ChangeProxyParams {
    QString groupName;
    QString proxyName;
    bool operator==(const ChangeProxyParams&) const = default;
};
BOOST_DESCRIBE_STRUCT(ChangeProxyParams, (), (groupName, proxyName))
void describeForm(RecordForm<ChangeProxyParams>& form);

} // namespace veltora
