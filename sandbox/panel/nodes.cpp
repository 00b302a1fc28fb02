#include "sandbox_panel/nodes.h"

namespace veltora::sandbox {

QStringList Nodes::names() {
    return {"🇭🇰 Hong Kong 01", "🇭🇰 Hong Kong 02",          "🇯🇵 Japan Tokyo",       "🇯🇵 Japan Osaka",
            "🇸🇬 Singapore 01", "🇺🇸 United States Seattle", "🇩🇪 Germany Frankfurt", "🇬🇧 United Kingdom London"};
}

QString Nodes::exitAddressOf(const QString& name) {
    return QString("127.0.0.%1").arg(11 + names().indexOf(name));
}

QByteArray Nodes::profile() {
    const QStringList named = names();
    for (const QString& name : named.sliced(std::ssize(m_proxies))) {
        m_proxies.emplace_back(LocalProxy::Kind::socks5, m_reach == Reach::loopback ? exitAddressOf(name) : QString());
    }
    QStringList all = named;
    for (qsizetype number = all.size() + 1; number <= m_count; ++number) {
        all << QString("Node %1").arg(number, 6, 10, QChar('0'));
    }
    QString yaml = "proxies:\n";
    for (auto proxy = m_proxies.begin(); const QString& name : all) {
        yaml += "  - " + proxy->node(name, "udp: false") + '\n';
        proxy = std::next(proxy) == m_proxies.end() ? m_proxies.begin() : std::next(proxy);
    }
    yaml += QString("proxy-groups:\n  - {name: %1, type: select, proxies: ['%2']}\nrules:\n  - MATCH,%1\n")
                .arg(groupName, all.join("', '"));
    return yaml.toUtf8();
}

} // namespace veltora::sandbox
