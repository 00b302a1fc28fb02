// The notice list as the notices page and the announcement centre show it, and what they do to the read state.
#pragma once

#include "panel/data/panel_records.h"
#include "panel/frame/panel_view_state.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct NoticeRow {
    Id key = 0;
    QString title;
    /// "2025-03-01", or empty without a creation time.
    QString date;
    bool pinned = false;
    bool unread = true;
    QString content;
    QString cover;
    /// The content as plain text, for a card.
    QString preview;
    bool operator==(const NoticeRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(NoticeRow, (), (key, title, date, pinned, unread, content, cover, preview))

class NoticesModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::PanelViewState* state READ state CONSTANT)
    Q_PROPERTY(veltora::KeyedListModel* notices READ notices CONSTANT)
    Q_PROPERTY(bool canMarkAllRead READ canMarkAllRead NOTIFY changed)
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY changed)

public:
    PanelViewState* state() { return &m_state; }
    KeyedListModel* notices() { return &m_notices; }
    bool canMarkAllRead() const;
    bool isSignedIn() const;

    Q_INVOKABLE void markAllRead();
    Q_INVOKABLE void markRead(const QString& id);
    Q_INVOKABLE void refresh();
    /// Marks the notice in row `index` read first, then shows it. By its row, since notices without an id share one.
    Q_INVOKABLE void openNotice(int index);

private:
    void start() override;
    void update();
    Task<> openThenShow(PanelNotice notice);

    PanelViewState m_state;
    KeyedList<NoticeRow> m_notices;
    /// The notices of the rows, in their order.
    QList<PanelNotice> m_shown;
};

/// What an announcement dialog shows: its notice, and the list that its Mark all as read marks.
struct AnnouncementRequest {
    PanelNotice notice;
    QList<PanelNotice> notices;
    bool operator==(const AnnouncementRequest&) const = default;
};
extern const State<AnnouncementRequest> announcementRequestScope;

/// Shows the notice in a dialog, with the actions of the home page's pop-up or without them, until it is closed.
Task<> showAnnouncementDialog(const QObject* context, AnnouncementRequest request, bool showActions);

/// One notice in a dialog: over the home page by itself, with its actions, or from a card, without them.
class AnnouncementPopupModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString content READ content NOTIFY changed)
    /// The notice's own picture as Markdown, or empty.
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(bool isBusy MEMBER m_isBusy NOTIFY changed)

public:
    QString title() const { return m_notice.title; }
    QString date() const;
    QString content() const { return m_notice.content; }
    QString picture() const;

    Q_INVOKABLE void mutePopups();
    Q_INVOKABLE void markAllRead();

private:
    void start() override;
    Task<> muteThenClose();
    Task<> markAllThenClose();

    PanelNotice m_notice;
    QList<PanelNotice> m_notices;
    bool m_isBusy = false;
};

} // namespace veltora
