// The one button: it turns the proxy and the system proxy on or off together, and shows the outcome ahead of time.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class QuickConnectModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// Whether there is a profile with a node.
    Q_PROPERTY(bool canConnect READ canConnect NOTIFY changed)
    /// While a switch runs, what it aims at.
    Q_PROPERTY(bool shownConnected READ shownConnected NOTIFY changed)
    Q_PROPERTY(bool showSpinner MEMBER m_showsSpinner NOTIFY changed)
    /// Off while a switch runs, which shows its target all the same.
    Q_PROPERTY(bool connectEnabled READ connectEnabled NOTIFY changed)
    Q_PROPERTY(QString runningTimeText READ runningTimeText NOTIFY ticked)

public:
    bool canConnect() const;
    bool shownConnected() const;
    bool connectEnabled() const;
    QString runningTimeText() const;

    Q_INVOKABLE void toggleQuickConnect();

signals:
    void ticked();

private:
    void start() override;
    Task<> switchTo(bool target);
    void updateTicker();

    bool m_isBusy = false;
    bool m_pendingTarget = false;
    bool m_showsSpinner = false;
    qint64 m_elapsedSeconds = 0;
    Subscription m_spinnerTimer;
    std::optional<Subscription> m_ticker;
};

} // namespace veltora
