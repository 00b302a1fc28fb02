// Support tickets, of which a request to withdraw commission is one.
#include "sandbox_panel/endpoint.h"

namespace veltora::sandbox {
namespace {

constexpr qint64 minimumWithdrawal = 20'000;

Ticket& ticketOf(const Call& call) {
    const auto ticket = std::ranges::find(call.user->tickets, call.number("id"), &Ticket::id);
    require(ticket != call.user->tickets.end(), "The ticket does not exist");
    return *ticket;
}

json::object summaryOf(const Ticket& ticket) {
    return {{"id", ticket.id},
            {"subject", toJson(ticket.subject)},
            {"level", ticket.level},
            {"status", ticket.isClosed ? 1 : 0},
            {"reply_status", ticket.messages.last().isMine ? 1 : 0},
            {"created_at", ticket.messages.first().createdAt}};
}

json::object withMessages(const Ticket& ticket) {
    json::object whole = summaryOf(ticket);
    json::array& messages = whole["message"].emplace_array();
    for (const Ticket::Message& message : ticket.messages) {
        messages.push_back(json::object{{"user_id", message.isMine ? 2 : 1},
                                        {"message", toJson(message.text)},
                                        {"is_me", message.isMine},
                                        {"created_at", message.createdAt}});
    }
    return whole;
}

json::value fetchTickets(const Call& call) {
    if (call.fields.contains("id")) {
        return withMessages(ticketOf(call));
    }
    return toJson(mapped(call.user->tickets, summaryOf));
}

json::value openTicket(const Call& call, const QString& subject, const QString& message) {
    call.user->tickets.prepend({.id = call.state.nextId++,
                                .subject = subject,
                                .level = call.number("level"),
                                .messages = {{.text = message, .createdAt = call.now}}});
    return true;
}

json::value submitTicket(const Call& call) {
    const QString subject = call.requiredText("subject");
    return openTicket(call, subject, call.requiredText("message"));
}

json::value reply(const Call& call) {
    Ticket& ticket = ticketOf(call);
    require(!ticket.isClosed, "The ticket is closed");
    ticket.messages.append({.text = call.requiredText("message"), .createdAt = call.now});
    return true;
}

json::value closeTicket(const Call& call) {
    ticketOf(call).isClosed = true;
    return true;
}

json::value withdraw(const Call& call) {
    const json::object& config = call.state.commissionConfig;
    const QString method = call.requiredText("withdraw_method");
    require(member(config, "withdraw_close") != 1 &&
                fromJsonOr<QStringList>(member(config, "withdraw_methods")).contains(method),
            "This withdrawal method is not supported");
    require(call.user->commissionBalance >= minimumWithdrawal, "Your commission is below the minimum withdrawal");
    return openTicket(call, "Commission withdrawal", method + ": " + call.requiredText("withdraw_account"));
}

} // namespace

QList<Endpoint> ticketEndpoints() {
    return {{"GET", "/user/ticket/fetch", fetchTickets},
            {"POST", "/user/ticket/save", submitTicket},
            {"POST", "/user/ticket/reply", reply},
            {"POST", "/user/ticket/close", closeTicket},
            {"POST", "/user/ticket/withdraw", withdraw}};
}

} // namespace veltora::sandbox
