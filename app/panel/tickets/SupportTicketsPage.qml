// The user's support tickets, newest as the panel orders them, and the button that opens a new one.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonScaffold {
    id: page

    title: Messages.supportTickets

    readonly property SupportTicketsModel model: SupportTicketsModel { id: tickets }

    PanelDataView {
        state: tickets.state
        contentView: Component { TicketList { pageModel: tickets } }
    }
}
