// The real host over fake devices, and the library's view of it.
#pragma once

#include "support/platform/fake_host_devices.h"
#include "support/testing.h"

namespace veltora::test {

struct HostTest : testing::Test, FakeHostDevices {
    QVariant call(const QString& channel, const QString& method, const QVariant& arguments = {}) const {
        return await(context.channels.libraryEnd(channel).invoke(method, arguments));
    }

    Host host{devices()};
    HostContext context = host.contextFor({});
};

} // namespace veltora::test
