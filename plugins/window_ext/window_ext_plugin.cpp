/*
 * Turns a request to quit into one channel event, with no reply awaited here.
 */
#include "window_ext/window_ext_plugin.h"

#include "platform/window_ext.h"

namespace veltora {

WindowExtPlugin::WindowExtPlugin(ChannelHub& hub) : m_channel(hub.hostEnd(WindowExt::channelName)) {}

void WindowExtPlugin::handleShouldTerminate() const {
    m_channel.send("shouldTerminate");
}

} // namespace veltora
