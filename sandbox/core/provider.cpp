#include "provider.h"

#include "base/files.h"
#include "fields.h"
#include "yaml_reader.h"

#include <QCryptographicHash>
#include <QDir>

namespace veltora::sandbox {
namespace {

const QHash<QString, QString> vehicles{{"http", "HTTP"}, {"file", "File"}, {"inline", "Inline"}};

Provider readProvider(Provider provider, const QString& home) {
    const QString type = textAt(provider.definition, "type");
    if (!vehicles.contains(type)) {
        throw Error(QString("provider %1: unsupported type '%2'").arg(provider.name, type));
    }
    provider.updatedAt = QDateTime::currentDateTime();
    if (type == "inline") {
        provider.entries = listAt(provider.definition, "payload");
        return provider;
    }
    QString path = textAt(provider.definition, "path");
    if (path.isEmpty()) {
        const QByteArray url = textAt(provider.definition, "url").toUtf8();
        path = "providers/" + QCryptographicHash::hash(url, QCryptographicHash::Md5).toHex();
    }
    provider.path = QDir::cleanPath(QDir(home).absoluteFilePath(path));
    if (const QFileInfo file(provider.path); file.isFile()) {
        provider.entries = provider.parse(readFile(provider.path));
        provider.updatedAt = file.lastModified();
    }
    return provider;
}

} // namespace

bool Provider::isRemote() const {
    return textAt(definition, "type") == "http";
}

json::array Provider::parse(const QByteArray& content) const {
    const QString format = textAt(definition, "format");
    if (format == "mrs") {
        return {}; // A binary format, which the stand-in does not read.
    }
    if (format == "text") {
        json::array lines;
        for (const QByteArray& line : content.split('\n')) {
            if (!line.trimmed().isEmpty() && !line.startsWith('#')) {
                lines.emplace_back(line.trimmed().toStdString());
            }
        }
        return lines;
    }
    const char* key = holdsProxies ? "proxies" : "payload";
    const json::object document = parseYamlMapping(content);
    if (!member(document, key).is_array()) {
        throw Error(QString("provider %1: the file has no '%2' list").arg(name, key));
    }
    return listAt(document, key);
}

json::object Provider::report() const {
    return {{"name", toJson(name)},
            {"type", holdsProxies ? "Proxy" : "Rule"},
            {"path", path.isEmpty() ? json::value() : toJson(path)},
            {"count", entries.size()},
            {"vehicle-type", toJson(vehicles[textAt(definition, "type")])},
            {"update-at", toJson(updatedAt.toUTC())}};
}

QList<Provider> readProviders(const json::object& config, const QString& home) {
    QList<Provider> providers;
    for (const bool holdsProxies : {true, false}) {
        const json::object& section = mappingAt(config, holdsProxies ? "proxy-providers" : "rule-providers");
        for (const auto& entry : section) {
            providers << readProvider({.name = toQString(entry.key()),
                                       .holdsProxies = holdsProxies,
                                       .definition = mappingAt(section, entry.key())},
                                      home);
        }
    }
    return providers;
}

} // namespace veltora::sandbox
