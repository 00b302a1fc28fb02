// The home page's header, and which card it shows.
#pragma once

#include "panel/data/panel_records.h"
#include "ui_kit/screen_model.h"

#include <QSet>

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
    /// Whether a notice is unread; before the read state has loaded, all are.
    Q_PROPERTY(bool anyUnread READ anyUnread NOTIFY changed)
    /// The title of the panel's first notice, or the bar's own title.
    Q_PROPERTY(QString announcementTitle READ announcementTitle NOTIFY changed)

public:
    QString siteName() const;
    QString version() const;
    bool isCoreConnected() const;
    bool isCoreConnecting() const;
    bool hasActivePlan() const;
    bool anyUnread() const;
    QString announcementTitle() const;

    Q_INVOKABLE void syncPanelSubscription();
    Q_INVOKABLE void restartCoreFromHome();
    Q_INVOKABLE void openPlansPage();
    Q_INVOKABLE void openAnnouncements();

private:
    void start() override;
    /// Offers each pop-up notice once while the page lives, one at a time.
    Task<> showAnnouncementPopup(QList<PanelNotice> notices);

    bool m_isSyncing = false;
    bool m_isRestarting = false;
    bool m_isPopupInProgress = false;
    QSet<qint64> m_poppedUpNoticeIds;
};

} // namespace veltora
