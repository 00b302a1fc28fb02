// The user's support tickets: the list with its status per ticket, and the creation of a new one.
#pragma once

#include "panel/data/panel_records.h"
#include "panel/frame/panel_view_state.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// "Closed", "Open" or "Awaiting reply".
QString ticketStatusText(const SupportTicket& ticket);

/// The year, month and day; empty without a date.
QString ticketDayText(const std::optional<QDateTime>& time);

struct TicketRow {
    QString key;
    QString subject;
    QString date;
    QString status;
    bool closed = false;
    bool operator==(const TicketRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(TicketRow, (), (key, subject, date, status, closed))

class SupportTicketsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::PanelViewState* state READ state CONSTANT)
    Q_PROPERTY(veltora::KeyedListModel* tickets READ tickets CONSTANT)

public:
    PanelViewState* state() { return &m_state; }
    KeyedListModel* tickets() { return &m_tickets; }

    Q_INVOKABLE void createTicket() { run(create()); }
    /// `id` as its text.
    Q_INVOKABLE void openConversation(const QString& id);

private:
    void start() override;
    Task<> create();

    PanelViewState m_state;
    KeyedList<TicketRow> m_tickets;
};

} // namespace veltora
