// The switches that change how traffic is captured. Each takes effect at once, and goes back when it is refused.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class Navigator;

class FeaturesModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isTunOn READ isTunOn NOTIFY changed)
    Q_PROPERTY(bool isTunBusy MEMBER m_isTunBusy NOTIFY changed)
    Q_PROPERTY(bool isSystemProxyOn READ isSystemProxyOn NOTIFY changed)
    Q_PROPERTY(bool isDnsProtected READ isDnsProtected NOTIFY changed)
    Q_PROPERTY(bool isDnsBusy MEMBER m_isDnsBusy NOTIFY changed)
    Q_PROPERTY(bool isChainOn READ isChainOn NOTIFY changed)
    /// Empty when there is none.
    Q_PROPERTY(QString localIp READ localIp NOTIFY changed)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)

public:
    bool isTunOn() const;
    bool isSystemProxyOn() const;
    bool isDnsProtected() const;
    bool isChainOn() const;
    QString localIp() const;
    bool hasProfile() const;

    Q_INVOKABLE void toggleTun(bool value);
    Q_INVOKABLE void toggleSystemProxy(bool value);
    Q_INVOKABLE void toggleDnsProtection(bool value);
    Q_INVOKABLE void refreshLocalIp();
    /// In place of the panel.
    Q_INVOKABLE void openChainProxy();
    Q_INVOKABLE void openAddedRules();
    /// The scripts, for the current profile.
    Q_INVOKABLE void openScript();
    Q_INVOKABLE void copyProxyEnvironment() { run(askForShellAndCopy()); }

private:
    void start() override;
    Navigator* rootNavigator() const;
    /// Closes the panel and runs `action` after the next frame, so that what it opens comes once the panel has gone.
    void closeThenRun(std::function<Task<>()> action);
    Task<> askForShellAndCopy();

    bool m_isTunBusy = false;
    bool m_isDnsBusy = false;
};

} // namespace veltora
