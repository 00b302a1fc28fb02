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
    const QStringList all = names();
    for (const QString& name : all.sliced(std::ssize(m_proxies))) {
        m_proxies.emplace_back(LocalProxy::Kind::socks5, m_reach == Reach::loopback ? exitAddressOf(name) : QString());
    }
    QString yaml = "proxies:\n";
    for (qsizetype index = 0; const LocalProxy& proxy : m_proxies) {
        yaml += "  - " + proxy.node(all[index++], "udp: false") + '\n';
    }
    yaml += QString("proxy-groups:\n  - {name: %1, type: select, proxies: ['%2']}\nrules:\n  - MATCH,%1\n")
                .arg(groupName, all.join("', '"));
    return yaml.toUtf8();
}

} // namespace veltora::sandbox
