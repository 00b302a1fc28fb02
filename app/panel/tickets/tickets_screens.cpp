#include "panel/tickets/tickets_screens.h"

#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openSupportTickets(const QObject* context) {
    co_await pushPage(context, {"Panel/tickets/SupportTicketsPage.qml"});
}

} // namespace veltora
