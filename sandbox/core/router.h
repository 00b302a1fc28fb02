// A checked configuration with the choices made in it: decides which way a connection goes.
#pragma once

#include "rules.h"

namespace veltora::sandbox {

struct Endpoint {
    QString host;
    quint16 port = 0;
};

struct Route {
    /// The nodes to pass, nearest first.
    QList<Outbound> hops;
    /// After the "hosts" section.
    Endpoint destination;
    /// The last node, then the groups that led to it.
    QStringList chains;
    Rule rule;
};

class Router {
public:
    /// Fails with an `Error` for a configuration that is not valid. Providers' paths are relative to `home`.
    explicit Router(json::object config = {}, const QString& home = {});

    /// The configuration's top-level keys, without the rules.
    const json::object& settings() const { return m_config; }
    void updateSettings(const json::object& changes);

    const QList<Provider>& providers() const { return m_providers; }
    /// Fails, changing nothing, when the content is not valid.
    void loadProvider(const QString& name, const QByteArray& content);

    /// Fails unless the group has that member.
    void select(const QString& group, const QString& memberName);
    /// Counts whenever the group has that member, which a provider may bring later.
    void prefer(const QString& group, const QString& memberName) { m_selected[group] = memberName; }
    void recordDelay(const QString& name, int delay) { m_delays[name] = delay; }

    /// Traffic for `from` goes to `to` instead, while `from` is still listed as it is.
    void redirect(const QString& from, const QString& to) { m_redirects[from] = to; }

    /// The reply to `getProxies`.
    json::object report() const;

    /// By the mode and the rules.
    Route route(const Endpoint& destination) const;
    Route routeThrough(const QString& outbound, Endpoint destination) const;

private:
    QString memberInUse(const Outbound& group) const;
    const Outbound& resolve(const QString& name, QStringList& chains) const;
    QString addressOf(const QString& host) const;

    json::object m_config;
    QList<Provider> m_providers;
    Outbounds m_outbounds;
    QList<Rule> m_rules;
    QHash<QString, QString> m_selected;
    QHash<QString, QString> m_redirects;
    QHash<QString, int> m_delays;
};

} // namespace veltora::sandbox
