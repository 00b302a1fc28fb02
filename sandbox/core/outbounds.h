// The nodes and groups of a configuration, checked and looked up by name.
#pragma once

#include "provider.h"

#include <QHash>

namespace veltora::sandbox {

/// The user's exit proxy, and the hidden group through which it is reached.
inline constexpr const char* exitName = "__VELTO_USER_EXIT__";
inline constexpr const char* hopName = "__VELTO_NODE_HOP__";

struct Outbound {
    QString name;
    /// As it is reported: "Socks5", "Selector", ...
    QString type;
    json::value definition;
    /// Empty for a node, never for a group.
    QStringList members;

    bool isGroup() const { return !members.isEmpty(); }
};

class Outbounds {
public:
    /// Fails with an `Error` for a configuration whose nodes or groups are not valid.
    explicit Outbounds(const json::object& config = {}, const QList<Provider>& providers = {});

    /// The built-in outbounds, nodes and groups, in the configuration's order, and GLOBAL.
    const QStringList& listed() const { return m_listed; }

    /// Also those of providers.
    const QHash<QString, Outbound>& byName() const { return m_byName; }

    /// Fails for an unknown name.
    const Outbound& at(const QString& name) const;

private:
    void add(const Outbound& outbound);
    void checkMembers(const QString& name, QHash<QString, bool>& isChecked) const;

    QStringList m_listed;
    QHash<QString, Outbound> m_byName;
};

} // namespace veltora::sandbox
