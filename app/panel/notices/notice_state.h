// Which notices the signed-in account has read and until when it wants no pop-up, kept per account in the
// preferences, and the rules built on that.
#pragma once

#include "base/provider/async_value.h"
#include "base/provider/provider.h"
#include "panel/data/panel_records.h"
#include "panel/site/site_config.h"

#include <QDateTime>
#include <QSet>

namespace veltora {

class PreferencesStore;

struct NoticeReadState {
    QSet<qint64> readIds;
    /// No pop-up before this time.
    std::optional<QDateTime> popupsMutedUntil;
    bool operator==(const NoticeReadState&) const = default;
};

/// How long "Don't show popups" holds.
inline constexpr qint64 popupMuteSeconds = 3 * 24 * 60 * 60;

/// The part of the preference keys that tells this account on this panel; none while nobody is signed in.
extern const Derived<std::optional<QString>> noticeStorageSuffixProvider;

/// Loaded again for each site and account. While nobody is signed in it is empty and only kept in memory.
extern const State<AsyncValue<NoticeReadState>> noticeReadStateProvider;

Task<NoticeReadState> loadNoticeReadState(PreferencesStore* preferences, QString suffix);
Task<> saveNoticeReadState(PreferencesStore* preferences, QString suffix, NoticeReadState state);

/// Each completes when the state is set and, for a signed-in account, saved.
class NoticeReadStateNotifier : public QObject {
public:
    explicit NoticeReadStateNotifier(Container& container) : m_container(container) {}

    /// Ids of 0 and below are never read.
    Task<> markRead(qint64 id);
    Task<> markAllRead(QList<PanelNotice> notices);
    Task<> mutePopups();

private:
    Task<> update(std::function<NoticeReadState(NoticeReadState)> change);

    Container& m_container;
};
extern const Service<NoticeReadStateNotifier> noticeReadStateNotifierProvider;

/// A notice counts as unread while no state is loaded.
bool isNoticeUnread(const std::optional<NoticeReadState>& state, qint64 id);
bool arePopupsMuted(const NoticeReadState& state, const QDateTime& now);

/// The first pop-up notice that is neither read nor offered already; none while pop-ups are muted.
std::optional<PanelNotice> pickPopupNotice(const QList<PanelNotice>& notices, const QSet<qint64>& poppedUpIds,
                                           const NoticeReadState& state, const QDateTime& now);

/// Relative addresses in notices resolve against this.
QString noticeBaseUrl(const PanelSiteConfig& site);

/// The picture that stands for a notice: its own, else the first in its content; none unless it is on the web or
/// embedded.
std::optional<QString> resolveNoticeCoverUrl(const QString& content, const QString& baseUrl,
                                             const QString& imageAddress);

} // namespace veltora
