// The system proxy, its bypass list, TUN, the automatic system DNS and the TUN stack; and the two VPN switches.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class NetworkSettingsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool systemProxy READ systemProxy NOTIFY changed)
    Q_PROPERTY(bool tun READ tun NOTIFY changed)
    Q_PROPERTY(bool autoSetSystemDns READ autoSetSystemDns NOTIFY changed)
    Q_PROPERTY(QString stack READ stack NOTIFY changed)
    Q_PROPERTY(bool vpnEnable READ vpnEnable NOTIFY changed)
    Q_PROPERTY(bool vpnSystemProxy READ vpnSystemProxy NOTIFY changed)

public:
    bool systemProxy() const;
    bool tun() const;
    bool autoSetSystemDns() const;
    QString stack() const;
    bool vpnEnable() const;
    bool vpnSystemProxy() const;

    Q_INVOKABLE void setSystemProxy(bool isOn);
    /// Only the stored setting: the core follows it by itself, once it has started.
    Q_INVOKABLE void setTun(bool isOn);
    Q_INVOKABLE void setAutoSetSystemDns(bool isOn);
    Q_INVOKABLE void setVpnEnable(bool isOn);
    Q_INVOKABLE void setVpnSystemProxy(bool isOn);
    Q_INVOKABLE void editBypassDomain() { run(askBypassDomain()); }
    Q_INVOKABLE void chooseStack() { run(askStack()); }

private:
    void start() override;
    Task<> askBypassDomain();
    Task<> askStack();
};

} // namespace veltora
