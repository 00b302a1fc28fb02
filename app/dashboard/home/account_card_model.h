// What the account card says about the plan, the traffic and the node.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class AccountCardModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// Empty for a plan that never expires.
    Q_PROPERTY(QString expiryDate READ expiryDate NOTIFY changed)
    Q_PROPERTY(QString usage READ usage NOTIFY changed)
    Q_PROPERTY(double usedRatio READ usedRatio NOTIFY changed)
    Q_PROPERTY(QString speed READ speed NOTIFY trafficChanged)
    Q_PROPERTY(QString sessionTraffic READ sessionTraffic NOTIFY trafficChanged)
    Q_PROPERTY(QString nodeLine READ nodeLine NOTIFY changed)
    /// As it is shown; 0 unless a test has succeeded.
    Q_PROPERTY(int nodeLatency READ nodeLatency NOTIFY changed)
    Q_PROPERTY(bool isGlobal READ isGlobal NOTIFY changed)
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY changed)
    /// From a press of Renew until the checkout that it opened has closed.
    Q_PROPERTY(bool isRenewing MEMBER m_isRenewing NOTIFY changed)
    Q_PROPERTY(bool offersTrafficReset READ offersTrafficReset NOTIFY changed)

public:
    QString expiryDate() const;
    QString usage() const;
    double usedRatio() const;
    QString speed() const;
    QString sessionTraffic() const;
    QString nodeLine() const;
    int nodeLatency() const;
    bool isGlobal() const;
    bool isSignedIn() const;
    bool offersTrafficReset() const;

    Q_INVOKABLE void setGlobal(bool isGlobal);
    Q_INVOKABLE void selectNode();
    /// Renews the plan, or leads to the plans page when there is nothing to renew or nobody is signed in.
    Q_INVOKABLE void runPanelAction();
    Q_INVOKABLE void resetTraffic();

signals:
    void trafficChanged();

private:
    void start() override;
    void openPlansPage();

    bool m_isRenewing = false;
};

} // namespace veltora
