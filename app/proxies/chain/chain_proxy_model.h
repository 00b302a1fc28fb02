// The chain proxy settings. The switch follows what is stored; the fields start from it, and count once they are saved.
#pragma once

#include "storage/settings/network_props.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class ChainProxyModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString siteName READ siteName NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(bool isSwitching READ isSwitching NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)

    Q_PROPERTY(bool isHttp MEMBER m_isHttp NOTIFY fieldsChanged)
    Q_PROPERTY(QString server MEMBER m_server NOTIFY fieldsChanged)
    Q_PROPERTY(QString port MEMBER m_port NOTIFY fieldsChanged)
    Q_PROPERTY(QString username MEMBER m_username NOTIFY fieldsChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY fieldsChanged)

public:
    QString siteName() const;
    bool isEnabled() const { return stored().enabled; }
    bool isSaving() const { return m_activity == Activity::saving; }
    bool isSwitching() const { return m_activity == Activity::switching; }
    bool isBusy() const { return m_activity != Activity::none; }

    /// Stores the fields, and leaves the switch as it is.
    Q_INVOKABLE void saveChainProxy();
    /// Switches the stored exit proxy, whatever the fields hold.
    Q_INVOKABLE void toggleChainProxy(bool isWanted);

signals:
    void fieldsChanged();

private:
    enum class Activity { none, saving, switching };

    void start() override;
    ChainProxyProps stored() const;
    Task<> apply(ChainProxyProps chain, Activity activity);
    void setActivity(Activity activity);

    Activity m_activity = Activity::none;
    bool m_isHttp = false;
    QString m_server;
    QString m_port;
    QString m_username;
    QString m_password;
};

} // namespace veltora
