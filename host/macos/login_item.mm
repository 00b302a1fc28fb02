#include "host/login_item.h"

#include "base/error.h"

#import <Foundation/Foundation.h>
#import <ServiceManagement/ServiceManagement.h>

namespace veltora {

namespace {

class MacLoginItem final : public LoginItem {
public:
    bool isEnabled() const override {
        if (@available(macOS 13.0, *)) {
            return [[SMAppService mainAppService] status] == SMAppServiceStatusEnabled;
        }
        return false;
    }

    void setEnabled(bool enabled) override {
        if (@available(macOS 13.0, *)) {
            SMAppService* service = [SMAppService mainAppService];
            NSError* failure = nil;
            if (!(enabled ? [service registerAndReturnError:&failure] : [service unregisterAndReturnError:&failure])) {
                throw Error(QString::fromNSString([failure localizedDescription]));
            }
        } else {
            throw Error("Opening at login needs macOS 13");
        }
    }
};

} // namespace

std::unique_ptr<LoginItem> makeLoginItem() {
    return std::make_unique<MacLoginItem>();
}

} // namespace veltora
