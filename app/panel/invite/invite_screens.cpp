#include "panel/invite/invite_screens.h"

#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openInviteCommission(const QObject* context) {
    co_await pushPage(context, {"Panel/invite/InviteCommissionPage.qml"});
}

} // namespace veltora
