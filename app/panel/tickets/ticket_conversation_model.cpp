#include "panel/tickets/ticket_conversation_model.h"

#include "panel/data/panel_providers.h"
#include "panel/tickets/tickets_model.h"

namespace veltora {

void TicketConversationModel::send() {
    const QString text = m_reply.trimmed();
    if (!text.isEmpty()) {
        runExclusively(m_isSending, [this, text] { return sendReply(text); });
    }
}

void TicketConversationModel::closeTicket() {
    run(container().read(accountSessionNotifierProvider).closeSupportTicket(m_id));
}

void TicketConversationModel::start() {
    m_id = m_ticketId.toLongLong();
    m_state.follow(container(), supportTicketProvider(m_id),
                   [this] { supportTicketProvider.invalidate(container(), m_id); });
    listen(supportTicketProvider(m_id), [this] { update(); });
    update();
}

void TicketConversationModel::update() {
    m_ticket = container().read(supportTicketProvider(m_id)).data.value_or(SupportTicket());
    QList<TicketMessageRow> rows;
    for (const TicketMessage& message : m_ticket.messages) {
        rows.append({.key = QString::number(rows.size()),
                     .sender = message.userId,
                     .text = message.message,
                     .date = ticketDayText(message.createdAt),
                     .isMe = message.isMe});
    }
    m_messages.setRows(rows);
    emit changed();
}

Task<> TicketConversationModel::sendReply(QString text) {
    co_await container().read(accountSessionNotifierProvider).sendTicketReply(m_id, text);
    m_reply.clear();
    emit changed();
}

} // namespace veltora
