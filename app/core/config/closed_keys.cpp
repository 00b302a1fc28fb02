/*
 * Keeps one table of configuration keys, each with the value that shuts it and a reason, and uses
 * it in two ways. `dropClosedKeys` takes the keys out of a configuration that can be edited, while
 * `protectedOverlay` writes them with their closed values into a fresh object. An entry added to
 * the table thus takes effect in both.
 */
#include "core/config/closed_keys.h"

#include "core/config/sections.h"
#include "core/config/settings_overlay.h"

namespace veltora {

const std::vector<ClosedKey>& closedKeys() {
    // Each reason ends the sentence that `LeftOut::add` leads into with "since", so it is a clause
    // without a full stop. The views point to literals, which outlive the table.
    constexpr std::string_view controller = "only the user's settings open the core's controller";
    constexpr std::string_view listener = "only the user's settings open the core's ports";
    constexpr std::string_view admission = "the user's \"Allow LAN\" decides whom the core admits";
    constexpr std::string_view system = "a profile changes nothing of the system";
    // Filled on the first call and shared from then on. An entry that names no section has an
    // empty one, which makes it a top-level key.
    static const std::vector<ClosedKey> keys{
        // The controller itself is one of the settings.
        {.key = "external-controller-tls", .closed = "", .why = controller},
        {.key = "external-controller-unix", .closed = "", .why = controller},
        {.key = "external-controller-pipe", .closed = "", .why = controller},
        {.key = "external-controller-cors", .closed = json::object(), .why = controller},
        {.key = "external-doh-server", .closed = "", .why = controller},
        {.key = "secret", .closed = "", .why = controller},
        {.key = "tls", .closed = json::object(), .why = controller},
        {.key = "external-ui", .closed = "", .why = controller},
        {.key = "external-ui-name", .closed = "", .why = controller},
        {.key = "external-ui-url", .closed = "", .why = controller},
        // Inbound listeners beside the ports of the settings, and a port that the core forwards.
        {.key = "listeners", .closed = json::array(), .why = listener},
        {.key = "tunnels", .closed = json::array(), .why = listener},
        {.key = "tuic-server", .closed = json::object(), .why = listener},
        {.key = "ss-config", .closed = "", .why = listener},
        {.key = "vmess-config", .closed = "", .why = listener},
        {.key = "tcptun-config", .closed = "", .why = listener},
        {.key = "udptun-config", .closed = "", .why = listener},
        {.key = "mitm-port", .closed = 0, .why = listener},
        // Who the listeners admit: the user's "allow-lan" decides.
        {.key = "bind-address", .closed = "*", .why = admission},
        {.key = "authentication", .closed = json::array(), .why = admission},
        {.key = "skip-auth-prefixes", .closed = json::array(), .why = admission},
        {.key = "lan-allowed-ips", .closed = json::array{"0.0.0.0/0", "::/0"}, .why = admission},
        {.key = "lan-disallowed-ips", .closed = json::array(), .why = admission},
        // What the core would change in the system: its firewall, its packet filters, its clock.
        {.key = "iptables", .closed = json::object(), .why = system},
        {.key = "ebpf", .closed = json::object(), .why = system},
        {.section = "ntp", .key = "write-to-system", .closed = false, .why = system},
    };
    return keys;
}

void dropClosedKeys(json::object& config, LeftOut& leftOut) {
    for (const ClosedKey& entry : closedKeys()) {
        // Adds up over all spellings, so several of one key still make one note.
        std::size_t erased = 0;
        if (entry.section.empty()) {
            erased = eraseSpellingsOf(config, entry.key);
        } else {
            // Erasing inside a section leaves the configuration's own members where they are, so
            // the collected pointers hold through the loop. A section that is no mapping is passed
            // over.
            for (json::value* section : valuesOfSpellings(config, entry.section)) {
                if (json::object* fields = section->if_object()) {
                    erased += eraseSpellingsOf(*fields, entry.key);
                }
            }
        }
        if (erased > 0) {
            const QString key = toQString(entry.key);
            // A top-level key is noted as "secret", a nested one as "write-to-system of ntp".
            leftOut.add(entry.section.empty() ? key : QString("%1 of %2").arg(key, toQString(entry.section)),
                        toQString(entry.why));
        }
    }
}

json::object protectedOverlay(const PatchClashConfig& settings) {
    json::object overlay;
    LeftOut nothing; // An empty configuration has nothing to leave out.
    applyGeneralSettings(overlay, settings, nothing);
    // As for a plain profile without a resolver of its own, since the program cannot see the payload's.
    applyDnsSettings(overlay, settings.dns, true, nothing);
    // Comes after the settings, so that the closed value wins should both write the same key.
    for (const ClosedKey& entry : closedKeys()) {
        if (entry.section.empty()) {
            // A copy, since the table is shared by later calls.
            overlay[entry.key] = entry.closed;
        } else {
            ensureMapping(overlay, entry.section)[entry.key] = entry.closed;
        }
    }
    return overlay;
}

} // namespace veltora
