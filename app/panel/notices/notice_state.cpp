#include "panel/notices/notice_state.h"

#include "base/clock.h"
#include "base/provider/async_provider.h"
#include "panel/content/rich_content.h"
#include "panel/session/account_session.h"
#include "panel/site/site_bootstrap.h"
#include "state/services.h"
#include "storage/preferences_store.h"

#include <QRegularExpression>

#include <algorithm>

namespace veltora {
namespace {

constexpr const char* readIdsKey = "panel_notice_read_ids_v1_";
constexpr const char* mutedUntilKey = "panel_notice_popup_muted_until_v1_";

std::optional<QString> storageSuffix(Ref& ref) {
    const auto session = ref.watch(accountSessionProvider).data;
    if (!session || !session->loggedIn || !session->user) {
        return std::nullopt;
    }
    return panelHostKey(*ref.watch(panelSiteConfigProvider)) + '_' + session->user->email.toLower();
}

Task<> settle(AsyncResult<NoticeReadState> result, Task<NoticeReadState> load) {
    co_await nextTurn();
    try {
        result.deliver(co_await load);
    } catch (const std::exception&) {
        result.fail(std::current_exception());
    }
}

AsyncValue<NoticeReadState> buildReadState(Ref& ref) {
    const auto suffix = ref.watch(noticeStorageSuffixProvider);
    if (!ref.watch(accountSessionProvider, [](const auto& session) { return session.data.has_value(); })) {
        return {.isLoading = true};
    }
    if (!suffix) {
        return {.data = NoticeReadState()};
    }
    const AsyncResult<NoticeReadState> result(ref);
    spawn(settle(result, loadNoticeReadState(&ref.read(preferencesStoreProvider), *suffix)));
    // Nothing of another account's state shows while this one loads.
    return {.isLoading = true};
}

} // namespace

const Derived<std::optional<QString>> noticeStorageSuffixProvider{"noticeStorageSuffixProvider", storageSuffix};
const State<AsyncValue<NoticeReadState>> noticeReadStateProvider{"noticeReadStateProvider", buildReadState};
const Service<NoticeReadStateNotifier> noticeReadStateNotifierProvider{"noticeReadStateNotifierProvider",
                                                                       makeService<NoticeReadStateNotifier>};

Task<NoticeReadState> loadNoticeReadState(PreferencesStore* preferences, QString suffix) {
    NoticeReadState state;
    for (const QString& text : (co_await preferences->read<QStringList>(readIdsKey + suffix)).value_or(QStringList())) {
        bool isNumber = false;
        if (const qint64 id = text.toLongLong(&isNumber); isNumber) {
            state.readIds.insert(id);
        }
    }
    if (const auto mutedUntil = co_await preferences->read<qint64>(mutedUntilKey + suffix)) {
        state.popupsMutedUntil = QDateTime::fromMSecsSinceEpoch(*mutedUntil);
    }
    co_return state;
}

Task<> saveNoticeReadState(PreferencesStore* preferences, QString suffix, NoticeReadState state) {
    QList<qint64> ids(state.readIds.begin(), state.readIds.end());
    std::ranges::sort(ids);
    co_await preferences->write(readIdsKey + suffix, mapped(ids, [](qint64 id) { return QString::number(id); }));
    if (state.popupsMutedUntil) {
        co_await preferences->write(mutedUntilKey + suffix, state.popupsMutedUntil->toMSecsSinceEpoch());
    } else {
        co_await preferences->remove(mutedUntilKey + suffix);
    }
}

Task<> NoticeReadStateNotifier::markRead(qint64 id) {
    const NoticeReadState state = co_await m_container.fetch(noticeReadStateProvider);
    if (id > 0 && !state.readIds.contains(id)) {
        co_await update([id](NoticeReadState next) {
            next.readIds.insert(id);
            return next;
        });
    }
}

Task<> NoticeReadStateNotifier::markAllRead(QList<PanelNotice> notices) {
    co_await update([notices](NoticeReadState next) {
        for (const PanelNotice& notice : notices) {
            if (notice.id > 0) {
                next.readIds.insert(notice.id);
            }
        }
        return next;
    });
}

Task<> NoticeReadStateNotifier::mutePopups() {
    const QDateTime until = m_container.read(clockProvider).now().addSecs(popupMuteSeconds);
    co_await update([until](NoticeReadState next) {
        next.popupsMutedUntil = until;
        return next;
    });
}

Task<> NoticeReadStateNotifier::update(std::function<NoticeReadState(NoticeReadState)> change) {
    const NoticeReadState current = co_await m_container.fetch(noticeReadStateProvider);
    const auto suffix = m_container.read(noticeStorageSuffixProvider);
    const NoticeReadState next = change(current);
    m_container.set(noticeReadStateProvider, {.data = next});
    if (suffix) {
        co_await saveNoticeReadState(&m_container.read(preferencesStoreProvider), *suffix, next);
    }
}

bool isNoticeUnread(const std::optional<NoticeReadState>& state, qint64 id) {
    return !state || !state->readIds.contains(id);
}

bool arePopupsMuted(const NoticeReadState& state, const QDateTime& now) {
    return state.popupsMutedUntil && now < *state.popupsMutedUntil;
}

std::optional<PanelNotice> pickPopupNotice(const QList<PanelNotice>& notices, const QSet<qint64>& poppedUpIds,
                                           const NoticeReadState& state, const QDateTime& now) {
    if (arePopupsMuted(state, now)) {
        return std::nullopt;
    }
    const auto found = std::ranges::find_if(notices, [&](const PanelNotice& notice) {
        return notice.popup && !state.readIds.contains(notice.id) && !poppedUpIds.contains(notice.id);
    });
    return found != notices.end() ? std::optional(*found) : std::nullopt;
}

QString noticeBaseUrl(const PanelSiteConfig& site) {
    return site.panelWebUrl.isEmpty() ? site.apiBaseUrl : site.panelWebUrl;
}

std::optional<QString> resolveNoticeCoverUrl(const QString& content, const QString& baseUrl,
                                             const QString& imageAddress) {
    // Neither pattern crosses the start of another tag or picture, so that hostile content is searched once.
    static const QRegularExpression htmlImage(R"(<img[^<>]+src=["']([^"']+))",
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression markdownImage(R"(!\[[^\[\]]*\]\(\s*<?([^\s)>]+)>?(?:\s+["'][^"']*["'])?\s*\))");
    QString address = imageAddress.trimmed();
    if (address.isEmpty()) {
        const QString bounded = content.left(richContentLimit);
        const auto html = htmlImage.match(bounded);
        address = html.hasMatch() ? html.captured(1) : markdownImage.match(bounded).captured(1);
    }
    address = address.replace("&amp;", "&").trimmed();
    if (address.isEmpty()) {
        return std::nullopt;
    }
    if (address.startsWith("data:image/")) {
        return address;
    }
    QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty()) {
        const QUrl base(baseUrl);
        if (!base.isValid()) {
            return std::nullopt;
        }
        url = base.resolved(QUrl(address));
    }
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    return isWeb ? std::optional(url.toString()) : std::nullopt;
}

} // namespace veltora
