#include "panel/traffic/traffic_screens.h"

#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openTrafficDetails(const QObject* context) {
    co_await pushPage(context, {"Panel/traffic/TrafficDetailsPage.qml"});
}

} // namespace veltora
