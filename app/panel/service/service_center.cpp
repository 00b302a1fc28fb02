/*
 * Passes a request's addresses and title to the service center page as properties, then waits on
 * the pushed page.
 */
#include "panel/service/service_center.h"

#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openServiceCenter(const QObject* context, ServiceCenterRequest request) {
    co_await pushPage(context,
                      {"Panel/service/ServiceCenterPage.qml",
                       {{"startUrl", request.startUrl}, {"baseUrl", request.baseUrl}, {"title", request.title}}});
}

} // namespace veltora
