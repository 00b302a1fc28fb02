#include "setup.h"

#include "base/build_config.h"
#include "base/files.h"
#include "base/text.h"
#include "fields.h"
#include "yaml_reader.h"

namespace veltora::sandbox {
namespace {

/// Adds the exit proxy, reached through a hidden copy of the chain group. False when there is no such group.
bool addExitProxy(json::object& config, const json::value& exit, const QString& groupName) {
    json::array groups = listAt(config, "proxy-groups");
    const auto* group = std::ranges::find(groups, groupName, [](const auto& entry) { return textAt(entry, "name"); });
    if (group == groups.end()) {
        return false;
    }
    json::object hop = fromJson<json::object>(*group);
    hop["name"] = hopName;
    hop["hidden"] = true;
    groups.push_back(std::move(hop));
    config["proxy-groups"] = std::move(groups);

    auto node = fromJson<json::object>(exit);
    node["name"] = exitName;
    node["type"] = textAt(exit, "type") == "http" ? "http" : "socks5";
    node["server"] = toJson(textAt(exit, "server").trimmed());
    node["dialer-proxy"] = hopName;
    json::array proxies = listAt(config, "proxies");
    proxies.push_back(std::move(node));
    config["proxies"] = std::move(proxies);
    return true;
}

} // namespace

json::object readPlainProfile(const QString& path) {
    return parseYamlMapping(readFile(path));
}

json::object readProtectedProfile(const QString& path) {
    const QString prefix = qEnvironmentVariable("VELTORA_SANDBOX_PROTECTED_PREFIX", build::protectedPrefix);
    const QString text = QString::fromUtf8(readFile(path)).trimmed();
    const auto yaml =
        !prefix.isEmpty() && text.startsWith(prefix) ? decodeBase64(text.mid(prefix.size())) : std::nullopt;
    if (!yaml) {
        throw Error("not a protected profile");
    }
    return parseYamlMapping(*yaml);
}

Router setUpPlain(json::object config, const json::value& params, const QString& home) {
    Router router(std::move(config), home);
    for (const auto& [group, memberName] : mappingAt(params, "selected-map")) {
        router.prefer(toQString(group), scalarText(memberName));
    }
    if (const QString node = textAt(params, "chain-proxy-node-name"); !node.isEmpty()) {
        router.prefer(hopName, node);
    }
    return router;
}

Router setUpProtected(json::object config, const json::value& params, const json::object& settings,
                      const QString& home) {
    json::object hosts = mappingAt(config, "hosts");
    for (const auto& [host, address] : mappingAt(settings, "hosts")) {
        hosts[host] = address;
    }
    const json::value& exit = member(params, "chain-proxy");
    const QString chainGroup = textAt(params, "chain-proxy-group-name");
    const bool isChained = flagAt(exit, "enabled") && addExitProxy(config, exit, chainGroup);

    Router router = setUpPlain(std::move(config), params, home);
    router.updateSettings(settings);
    router.updateSettings({{"hosts", hosts}});
    if (isChained) {
        router.redirect(chainGroup, exitName);
    }
    return router;
}

} // namespace veltora::sandbox
