// The general core settings, the latency test URL and the append-system-DNS switch.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class BasicConfigModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// "30 seconds".
    Q_PROPERTY(QString keepAliveInterval READ keepAliveInterval NOTIFY changed)
    Q_PROPERTY(QString testUrl READ testUrl NOTIFY changed)
    Q_PROPERTY(QString mixedPort READ mixedPort NOTIFY changed)
    /// The state of each switch, by the name of its setting.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)

public:
    QString keepAliveInterval() const;
    QString testUrl() const;
    QString mixedPort() const;
    QVariantMap values() const;

    /// `field` is one of the switches of `values`.
    Q_INVOKABLE void setSwitch(const QString& field, bool isOn);
    Q_INVOKABLE void editKeepAliveInterval() { run(askKeepAliveInterval()); }
    Q_INVOKABLE void editTestUrl() { run(askTestUrl()); }
    Q_INVOKABLE void editHosts() { run(askHosts()); }
    Q_INVOKABLE void openPorts();

private:
    void start() override;
    Task<> askKeepAliveInterval();
    Task<> askTestUrl();
    Task<> askHosts();
};

} // namespace veltora
