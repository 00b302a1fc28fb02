// Answers the program's requests, as docs/core-protocol.md describes them.
#pragma once

#include "mixed_port.h"

#include <QNetworkAccessManager>

namespace veltora::sandbox {

class Core : public QObject {
public:
    explicit Core(std::function<void(const json::object&)> send);

    Task<> answer(json::value request);

private:
    /// Takes the request's data and yields the reply's. An `Error` becomes a reply with code -1.
    using Method = std::function<json::value(const json::value&)>;

    void addProcessMethods();
    void addConfigMethods();
    void addProviderMethods();
    void addTrafficMethods();
    Task<json::value> call(QString method, json::value data);

    void validate(json::object config) const;
    void run(Router router);
    void updateSettings(const json::object& changes);
    /// Appends each update as a line of JSON to the file that VELTORA_STAND_IN_UPDATES names, if any.
    void recordUpdate(const json::object& changes) const;
    /// Copies each configuration that it is asked to check or to run into the folder that VELTORA_STAND_IN_CONFIGS
    /// names, if any, as "<number>-<method>.yaml" in the order of the requests.
    void keepConfig(const char* method, const QString& path);
    Task<json::value> testDelay(json::value params);

    Provider providerNamed(const QString& name) const;
    Task<> updateProvider(QString name);
    void loadProvider(const QString& name, const QByteArray& content);

    /// Fails for a path that leads out of the home directory: a core may be running as root.
    void requireInsideHome(const QString& path) const;

    void emitEvent(const char* type, json::value data) const;
    void log(const char* level, const QString& text) const;

    std::function<void(const json::object&)> m_send;
    QHash<QString, Method> m_methods;
    QString m_home;
    Router m_router;
    MixedPort m_port;
    bool m_isListening = false;
    int m_keptConfigs = 0;
    QNetworkAccessManager m_network;
};

} // namespace veltora::sandbox
