// The home page's header, and which card it shows.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class DashboardModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString siteName READ siteName NOTIFY changed)
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(bool isCoreConnected READ isCoreConnected NOTIFY changed)
    Q_PROPERTY(bool isCoreConnecting READ isCoreConnecting NOTIFY changed)
    Q_PROPERTY(bool hasActivePlan READ hasActivePlan NOTIFY changed)
    Q_PROPERTY(bool isSyncing MEMBER m_isSyncing NOTIFY changed)
    Q_PROPERTY(bool isRestarting MEMBER m_isRestarting NOTIFY changed)

public:
    QString siteName() const;
    QString version() const;
    bool isCoreConnected() const;
    bool isCoreConnecting() const;
    bool hasActivePlan() const;

    Q_INVOKABLE void syncPanelSubscription();
    Q_INVOKABLE void restartCoreFromHome();
    Q_INVOKABLE void openPlansPage();

private:
    void start() override;

    bool m_isSyncing = false;
    bool m_isRestarting = false;
};

} // namespace veltora
