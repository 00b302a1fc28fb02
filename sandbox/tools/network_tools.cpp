/*
 * Imitates `networksetup` and `route` on the ToolsState that it is given: listings and queries are
 * rendered from it as text, while setters alter one service in place and yield an empty output.
 * runNetworksetup answers the two listings first, because they name no service, then looks the
 * service up and passes whatever is not a query to change(). Arguments that do not fit end in an
 * Error from requireArguments.
 */
#include "tools.h"

namespace veltora::sandbox {
namespace {

constexpr const char* listHeader = "An asterisk (*) denotes that a network service is disabled.\n";

QString listServices(const ToolsState& state) {
    QString output = listHeader;
    for (const NetworkService& service : state.services) {
        output += (service.enabled ? "" : "*") + service.name + '\n';
    }
    return output;
}

QString listServiceOrder(const ToolsState& state) {
    QString output = listHeader;
    int position = 0;
    for (const NetworkService& service : state.services) {
        // A disabled service shows "*" and uses up no number, as `++position` runs only for
        // enabled ones: the default services come out as (1), (2) and (*).
        output += QString("(%1) %2\n(Hardware Port: %2, Device: %3)\n\n")
                      .arg(service.enabled ? QString::number(++position) : "*", service.name, service.device);
    }
    return output;
}

bool readSwitch(const QStringList& values) {
    requireArguments(values == QStringList{"on"} || values == QStringList{"off"});
    return values.first() == "on";
}

QStringList readList(const QStringList& values) {
    requireArguments(!values.isEmpty());
    // "Empty" clears the list only when it is the sole value; giving no value at all is an error.
    return values == QStringList{"Empty"} ? QStringList() : values;
}

void change(NetworkService& service, const QString& command, const QStringList& values) {
    // The pointers lead into `service` itself, so a write through them changes the state and not a
    // copy.
    const QHash<QString, ProxySetting*> proxies{{"-setwebproxy", &service.web},
                                                {"-setsecurewebproxy", &service.secureWeb},
                                                {"-setsocksfirewallproxy", &service.socks}};
    if (command == "-setdnsservers") {
        service.dns = readList(values);
    } else if (command == "-setproxybypassdomains") {
        service.bypass = readList(values);
    } else if (command == "-setautoproxystate") {
        service.autoProxy = readSwitch(values);
    } else if (proxies.contains(command)) {
        // Setting a server and port also switches the proxy on, whatever it was before.
        requireArguments(values.size() == 2);
        *proxies[command] = {.enabled = true, .server = values[0], .port = values[1].toInt()};
    } else {
        // "-setwebproxystate" loses its last five letters and becomes the key "-setwebproxy". A
        // command without that ending keeps its name, which the branch above has already missed,
        // so it is refused.
        const QString setter = command.chopped(command.endsWith("state") ? QString("state").size() : 0);
        requireArguments(proxies.contains(setter));
        proxies[setter]->enabled = readSwitch(values);
    }
}

} // namespace

QString runNetworksetup(ToolsState& state, const QStringList& arguments) {
    const QString command = arguments.value(0);
    if (command == "-listallnetworkservices") {
        return listServices(state);
    }
    if (command == "-listnetworkserviceorder") {
        return listServiceOrder(state);
    }
    // A missing name reads as an empty string and goes through the same lookup. The iterator
    // points into `state.services`, which is how change() reaches the stored service.
    const auto service = std::ranges::find(state.services, arguments.value(1), &NetworkService::name);
    requireArguments(service != state.services.end());
    if (command == "-getdnsservers") {
        return service->dns.isEmpty() ? "There aren't any DNS Servers set on " + service->name + ".\n"
                                      : service->dns.join('\n') + '\n';
    }
    change(*service, command, arguments.mid(2));
    return {};
}

QString runRoute(ToolsState& state, const QStringList& arguments) {
    requireArguments(arguments == QStringList{"-n", "get", "default"});
    if (state.defaultDevice.isEmpty()) {
        throw Error("writing to routing socket: not in table");
    }
    return "   route to: default\ndestination: default\n    gateway: 192.168.1.1\n  interface: " + state.defaultDevice +
           "\n      flags: <UP,GATEWAY,DONE,STATIC>\n";
}

} // namespace veltora::sandbox
