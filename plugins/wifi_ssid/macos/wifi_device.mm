#include "wifi_ssid/wifi_device.h"

#include "base/async.h"

#import <CoreLocation/CoreLocation.h>
#import <CoreWLAN/CoreWLAN.h>

@interface VeltoraLocationDelegate : NSObject <CLLocationManagerDelegate>
@property(nonatomic, copy) void (^onChange)(void);
@end

@implementation VeltoraLocationDelegate

- (void)locationManagerDidChangeAuthorization:(CLLocationManager*)manager {
    if (self.onChange) {
        self.onChange();
    }
}

@end

namespace veltora {

namespace {

QString readNetworkName() {
    @autoreleasepool {
        return QString::fromNSString([[[CWWiFiClient sharedWiFiClient] interface] ssid]);
    }
}

class MacWifiDevice final : public WifiDevice {
public:
    MacWifiDevice() {
        m_delegate.onChange = ^{
          authorizationChanged.notify();
        };
        m_locationManager.delegate = m_delegate;
    }

    ~MacWifiDevice() override { m_delegate.onChange = nil; }

    Task<QString> networkName() override { return inBackground(readNetworkName); }

    LocationStatus locationStatus() const override {
        return static_cast<LocationStatus>([m_locationManager authorizationStatus]);
    }

    void requestWhenInUseAuthorization() override { [m_locationManager requestWhenInUseAuthorization]; }

private:
    VeltoraLocationDelegate* m_delegate = [[VeltoraLocationDelegate alloc] init];
    CLLocationManager* m_locationManager = [[CLLocationManager alloc] init];
};

} // namespace

std::unique_ptr<WifiDevice> makeWifiDevice() {
    return std::make_unique<MacWifiDevice>();
}

} // namespace veltora
