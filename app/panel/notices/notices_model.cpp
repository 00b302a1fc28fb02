/*
 * Shows the panel's notices as list rows and carries out the read, mute and show actions on them.
 * The shared providers hold the notices and their read state. NoticesModel listens to both and
 * rebuilds its rows on a change, so its actions write to the read state and leave the rows to the
 * listeners. A notice reaches the dialog through announcementRequestScope, which
 * showAnnouncementDialog() overrides and AnnouncementPopupModel reads when it starts.
 */
#include "panel/notices/notices_model.h"

#include "base/text.h"
#include "l10n/messages.h"
#include "panel/content/rich_content.h"
#include "panel/content/rich_content_model.h"
#include "panel/data/panel_providers.h"
#include "panel/notices/notice_state.h"
#include "panel/site/site_bootstrap.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

// Gives an empty list while the provider holds no data, so callers need no separate case for
// loading or failure.
QList<PanelNotice> currentNotices(Container& container) {
    return container.read(panelNoticesProvider()).data.value_or(QList<PanelNotice>());
}

} // namespace

// The default throws because there is no sensible notice to fall back on: a read succeeds only
// where showAnnouncementDialog() has put its override in place.
const State<AnnouncementRequest> announcementRequestScope{
    "announcementRequestScope",
    [](Ref&) -> AnnouncementRequest { throw Error("The announcement dialog is open without a notice"); },
    {.lifetime = Lifetime::released}};

Task<> showAnnouncementDialog(const QObject* context, AnnouncementRequest request, bool showActions) {
    co_await showAppDialog(context, {.source = u"Panel/notices/AnnouncementPopup.qml"_qs,
                                     .properties = {{"showActions", showActions}},
                                     .overrides = {announcementRequestScope.overrideWith(std::move(request))}});
}

// False for an empty list, since any_of finds nothing there. It works from the providers and not
// from the rows, so it needs no update() first.
bool NoticesModel::canMarkAllRead() const {
    const auto state = container().read(noticeReadStateProvider).data;
    return std::ranges::any_of(currentNotices(container()),
                               [&](const PanelNotice& notice) { return isNoticeUnread(state, notice.id); });
}

bool NoticesModel::isSignedIn() const {
    const auto session = container().read(accountSessionProvider).data;
    return session && session->loggedIn;
}

void NoticesModel::markAllRead() {
    run(container().read(noticeReadStateNotifierProvider).markAllRead(currentNotices(container())));
}

void NoticesModel::markRead(const QString& id) {
    // toLongLong() gives 0 for text that is not a number, so such an id acts on notice 0.
    run(container().read(noticeReadStateNotifierProvider).markRead(id.toLongLong()));
}

void NoticesModel::refresh() {
    panelNoticesProvider.invalidate(container());
}

void NoticesModel::openNotice(int index) {
    if (index >= 0 && index < m_shown.size()) {
        // The notice goes into the coroutine by value. Marking it read can run update(), which
        // replaces m_shown while openThenShow() is still waiting.
        run(openThenShow(m_shown[index]));
    }
}

Task<> NoticesModel::openThenShow(PanelNotice notice) {
    // If marking throws, the dialog does not open.
    co_await container().read(noticeReadStateNotifierProvider).markRead(notice.id);
    // Only the notice is filled in: the list for marking everything stays empty, which fits a
    // dialog opened without its actions.
    co_await showAnnouncementDialog(this, {.notice = notice}, false);
}

void NoticesModel::start() {
    m_state.follow(container(), panelNoticesProvider(), [this] { refresh(); }, &QList<PanelNotice>::isEmpty);
    listen(panelNoticesProvider(), [this] { update(); });
    listen(noticeReadStateProvider, [this] { update(); });
    // The rows do not depend on the session, so a change of it only has isSignedIn read again.
    listen(accountSessionProvider, [this] { emit changed(); });
    update();
}

void NoticesModel::update() {
    const auto state = container().read(noticeReadStateProvider).data;
    const QString base = noticeBaseUrl(*container().read(panelSiteConfigProvider));
    // Set from the same list as the rows and in the same order, because openNotice() uses a row's
    // index to look up its notice here.
    m_shown = currentNotices(container());
    m_notices.setRows(mapped(m_shown, [&](const PanelNotice& notice) {
        return NoticeRow{.key = notice.id,
                         .title = notice.title,
                         .date = notice.createdAt ? dateTextOf(*notice.createdAt) : QString(),
                         .pinned = notice.pinned,
                         .unread = isNoticeUnread(state, notice.id),
                         .content = notice.content,
                         .cover = resolveNoticeCoverUrl(notice.content, base, notice.imageUrl).value_or(QString()),
                         .preview = noticePreviewText(notice.content)};
    }));
    emit changed();
}

QString AnnouncementPopupModel::date() const {
    return m_notice.createdAt ? dateTextOf(*m_notice.createdAt) : QString();
}

QString AnnouncementPopupModel::picture() const {
    // Blank text counts as no picture. For example, " /a.png " becomes "![](/a.png)".
    const QString address = m_notice.imageUrl.trimmed();
    return address.isEmpty() ? QString() : "![](" + address + ")";
}

void AnnouncementPopupModel::mutePopups() {
    // Shares m_isBusy with markAllRead(), so that the two actions exclude each other.
    runExclusively(m_isBusy, [this] { return muteThenClose(); });
}

void AnnouncementPopupModel::markAllRead() {
    runExclusively(m_isBusy, [this] { return markAllThenClose(); });
}

Task<> AnnouncementPopupModel::muteThenClose() {
    // Awaited before the route closes, so a failure leaves the dialog open and no message claims
    // success.
    co_await container().read(noticeReadStateNotifierProvider).mutePopups();
    closeRoute(this);
    showMessage(messages::announcementPopupMuted());
}

Task<> AnnouncementPopupModel::markAllThenClose() {
    // Marks the list that came with the request, not whatever the provider holds by now.
    co_await container().read(noticeReadStateNotifierProvider).markAllRead(m_notices);
    closeRoute(this);
}

void AnnouncementPopupModel::start() {
    const AnnouncementRequest request = container().read(announcementRequestScope);
    m_notice = request.notice;
    m_notices = request.notices;
    emit changed();
}

} // namespace veltora
