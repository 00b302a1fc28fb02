// The cards that show and switch one setting or address: intranet IP, outbound mode, TUN, system proxy and VPN.
#pragma once

#include "storage/settings/patch_clash_config.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class IntranetIpModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// False while the address is looked up.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    /// The address, or "No network".
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    bool hasValue() const;
    QString text() const;

private:
    void start() override;
};

class OutboundModeModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// The index of the mode in `modes`.
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(QList<QString> modes READ modes CONSTANT)

public:
    int mode() const;
    /// Changes the mode, and makes "GLOBAL" the group for the global one.
    void setMode(int mode);
    QStringList modes() const;

private:
    void start() override;
};

/// The switch of a card and the setting that it stores.
class SettingSwitchModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Setting setting MEMBER m_setting NOTIFY changed)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY changed)

public:
    enum Setting { Tun, SystemProxy, Vpn };
    Q_ENUM(Setting)

    bool checked() const;
    void setChecked(bool checked);

private:
    void start() override;

    Setting m_setting = Tun;
};

} // namespace veltora
