// The general core settings, the latency test URL and the append-system-DNS switch.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class BasicConfigModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// What the rows show, by the name of their setting: texts, and the state of each switch.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)

public:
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
