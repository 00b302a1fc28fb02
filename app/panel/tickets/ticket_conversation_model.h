// One ticket's conversation: its messages, the reply and the closing.
#pragma once

#include "panel/data/panel_records.h"
#include "panel/frame/panel_view_state.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct TicketMessageRow {
    QString key;
    QString sender;
    QString text;
    QString date;
    bool isMe = false;
    bool operator==(const TicketMessageRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(TicketMessageRow, (), (key, sender, text, date, isMe))

class TicketConversationModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// As its text, since ids exceed what QML's numbers hold.
    Q_PROPERTY(QString ticketId MEMBER m_ticketId NOTIFY changed)
    Q_PROPERTY(veltora::PanelViewState* state READ state CONSTANT)
    Q_PROPERTY(veltora::KeyedListModel* messages READ messages CONSTANT)
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    Q_PROPERTY(bool closed READ closed NOTIFY changed)
    Q_PROPERTY(QString reply MEMBER m_reply NOTIFY changed)
    Q_PROPERTY(bool isSending MEMBER m_isSending NOTIFY changed)

public:
    PanelViewState* state() { return &m_state; }
    KeyedListModel* messages() { return &m_messages; }
    QString subject() const { return m_ticket.subject; }
    bool closed() const { return m_ticket.closed; }

    /// Sends the reply, unless it is blank or one is on its way.
    Q_INVOKABLE void send();
    Q_INVOKABLE void closeTicket();

private:
    void start() override;
    void update();
    Task<> sendReply(QString text);

    QString m_ticketId;
    qint64 m_id = 0;
    PanelViewState m_state;
    KeyedList<TicketMessageRow> m_messages;
    SupportTicket m_ticket;
    QString m_reply;
    bool m_isSending = false;
};

} // namespace veltora
