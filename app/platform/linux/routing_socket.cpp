/*
 * Opens a netlink socket that reports changes of the network links and of their IPv4 and IPv6
 * addresses.
 */
#include "platform/network_monitor.h"

#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace veltora {

int detail::openRoutingSocket() {
    const int routing = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    const sockaddr_nl changes{.nl_family = AF_NETLINK,
                              .nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR};
    // The caller owns the result; -1 means failure, and a socket that cannot be bound is closed
    // first.
    if (routing >= 0 && ::bind(routing, reinterpret_cast<const sockaddr*>(&changes), sizeof changes) != 0) {
        ::close(routing);
        return -1;
    }
    return routing;
}

} // namespace veltora
