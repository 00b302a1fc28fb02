#include "core/config/closed_keys.h"

#include "core/config/sections.h"
#include "core/config/settings_overlay.h"

namespace veltora {

const std::vector<ClosedKey>& closedKeys() {
    static const std::vector<ClosedKey> keys{
        // The controller itself is one of the settings.
        {.key = "external-controller-tls", .closed = ""},
        {.key = "external-controller-unix", .closed = ""},
        {.key = "external-controller-pipe", .closed = ""},
        {.key = "external-controller-cors", .closed = json::object()},
        {.key = "external-doh-server", .closed = ""},
        {.key = "secret", .closed = ""},
        {.key = "tls", .closed = json::object()},
        {.key = "external-ui", .closed = ""},
        {.key = "external-ui-name", .closed = ""},
        {.key = "external-ui-url", .closed = ""},
        // Inbound listeners beside the ports of the settings, and a port that the core forwards.
        {.key = "listeners", .closed = json::array()},
        {.key = "tunnels", .closed = json::array()},
        {.key = "tuic-server", .closed = json::object()},
        {.key = "ss-config", .closed = ""},
        {.key = "vmess-config", .closed = ""},
        {.key = "tcptun-config", .closed = ""},
        {.key = "udptun-config", .closed = ""},
        {.key = "mitm-port", .closed = 0},
        // Who the listeners admit: the user's "allow-lan" decides.
        {.key = "bind-address", .closed = "*"},
        {.key = "authentication", .closed = json::array()},
        {.key = "skip-auth-prefixes", .closed = json::array()},
        {.key = "lan-allowed-ips", .closed = json::array{"0.0.0.0/0", "::/0"}},
        {.key = "lan-disallowed-ips", .closed = json::array()},
        // What the core would change in the system: its firewall, its packet filters, its clock.
        {.key = "iptables", .closed = json::object()},
        {.key = "ebpf", .closed = json::object()},
        {.section = "ntp", .key = "write-to-system", .closed = false},
    };
    return keys;
}

void dropClosedKeys(json::object& config) {
    for (const ClosedKey& entry : closedKeys()) {
        if (entry.section.empty()) {
            eraseSpellingsOf(config, entry.key);
            continue;
        }
        for (json::value* section : valuesOfSpellings(config, entry.section)) {
            if (json::object* fields = section->if_object()) {
                eraseSpellingsOf(*fields, entry.key);
            }
        }
    }
}

json::object protectedOverlay(const PatchClashConfig& settings) {
    json::object overlay;
    applyGeneralSettings(overlay, settings);
    overlay["dns"] = dnsSection(settings.dns);
    for (const ClosedKey& entry : closedKeys()) {
        if (entry.section.empty()) {
            overlay[entry.key] = entry.closed;
        } else {
            ensureMapping(overlay, entry.section)[entry.key] = entry.closed;
        }
    }
    return overlay;
}

} // namespace veltora
