#include "panel/tickets/tickets_model.h"

#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "panel/data/panel_providers.h"
#include "ui_kit/navigation/navigation.h"

#include <QJSValue>

namespace veltora {

QString ticketStatusText(const SupportTicket& ticket) {
    return ticket.closed          ? messages::ticketClosed()
           : ticket.awaitingReply ? messages::ticketAwaitingReply()
                                  : messages::ticketOpen();
}

QString ticketDayText(const std::optional<QDateTime>& time) {
    return time ? time->toString(Qt::ISODate).left(10) : QString();
}

void SupportTicketsModel::openConversation(const QString& id) {
    constexpr double conversationWidth = 720;
    // A bottom sheet in every layout, its conversation 0.9 of the window high.
    spawn(showBottomSheet(this, {"Panel/tickets/TicketConversationPage.qml", {{"ticketId", id}}}, conversationWidth));
}

void SupportTicketsModel::start() {
    m_state.follow(container(), supportTicketsProvider(), [this] { supportTicketsProvider.invalidate(container()); });
    const auto update = [this] {
        const auto tickets = container().read(supportTicketsProvider()).data.value_or(QList<SupportTicket>());
        m_tickets.setRows(mapped(tickets, [](const SupportTicket& ticket) {
            return TicketRow{.key = QString::number(ticket.id),
                             .subject = ticket.subject,
                             .date = ticketDayText(ticket.createdAt),
                             .status = ticketStatusText(ticket),
                             .closed = ticket.closed};
        }));
    };
    listen(supportTicketsProvider(), update);
    keep(onMessageLocaleChanged(update));
    update();
}

Task<> SupportTicketsModel::create() {
    const QVariant answer = co_await showAppDialog(this, {"Panel/tickets/CreateTicketDialog.qml"});
    const QVariantMap fields =
        answer.userType() == qMetaTypeId<QJSValue>() ? answer.value<QJSValue>().toVariant().toMap() : answer.toMap();
    const QString subject = fields.value("subject").toString().trimmed();
    const QString message = fields.value("message").toString().trimmed();
    if (subject.isEmpty() || message.isEmpty()) {
        co_return;
    }
    co_await container()
        .read(accountSessionNotifierProvider)
        .submitTicket(fields.value("level").toInt(), message, subject);
    showMessage(messages::ticketCreated());
}

} // namespace veltora
