#include "dashboard/settings/core/dns_settings_model.h"

#include "dashboard/settings/core/setting_editors.h"
#include "l10n/messages.h"
#include "state/settings.h"

namespace veltora {
namespace {

/// A field of the section or of its fallback filter, as a row reaches it, with what its editor shows.
template <class T>
struct Field {
    const char* name;
    T& (*of)(Dns&);
    QString title = {};
    int maximumLength = 0;
};

template <class T>
std::optional<Field<T>> fieldNamed(const QList<Field<T>>& fields, const QString& name) {
    const auto found = std::ranges::find_if(fields, [&](const Field<T>& field) { return name == field.name; });
    return found != fields.end() ? std::optional(*found) : std::nullopt;
}

const QList<Field<bool>>& switchFields() {
    static const QList<Field<bool>> fields{
        {"enable", [](Dns& dns) -> bool& { return dns.enable; }},
        {"useHosts", [](Dns& dns) -> bool& { return dns.useHosts; }},
        {"useSystemHosts", [](Dns& dns) -> bool& { return dns.useSystemHosts; }},
        {"ipv6", [](Dns& dns) -> bool& { return dns.ipv6; }},
        {"respectRules", [](Dns& dns) -> bool& { return dns.respectRules; }},
        {"preferH3", [](Dns& dns) -> bool& { return dns.preferH3; }},
        {"geoip", [](Dns& dns) -> bool& { return dns.fallbackFilter.geoip; }},
    };
    return fields;
}

/// Their titles are in the language of the moment.
QList<Field<QString>> textFields() {
    return {
        {"listen", [](Dns& dns) -> QString& { return dns.listen; }, messages::listen(), 255},
        {"fakeIpRange", [](Dns& dns) -> QString& { return dns.fakeIpRange; }, messages::fakeipRange(), 64},
        {"geoipCode", [](Dns& dns) -> QString& { return dns.fallbackFilter.geoipCode; }, messages::geoipCode(), 16},
    };
}

QList<Field<QStringList>> listFields() {
    using List = QStringList&;
    return {
        {"fakeIpFilter", [](Dns& dns) -> List { return dns.fakeIpFilter; }, messages::fakeipFilter(), 512},
        {"defaultNameserver", [](Dns& dns) -> List { return dns.defaultNameserver; }, messages::defaultNameserver(),
         2048},
        {"nameserver", [](Dns& dns) -> List { return dns.nameserver; }, messages::nameserver(), 2048},
        {"fallback", [](Dns& dns) -> List { return dns.fallback; }, messages::fallback(), 2048},
        {"proxyServerNameserver", [](Dns& dns) -> List { return dns.proxyServerNameserver; },
         messages::proxyNameserver(), 2048},
        {"geosite", [](Dns& dns) -> List { return dns.fallbackFilter.geosite; }, "Geosite", 128},
        {"ipcidr", [](Dns& dns) -> List { return dns.fallbackFilter.ipcidr; }, messages::ipcidr(), 64},
        {"domain", [](Dns& dns) -> List { return dns.fallbackFilter.domain; }, messages::domain(), 512},
    };
}

void updateDns(Container& container, const std::function<void(Dns&)>& edit) {
    container.update(patchClashConfigProvider, [&](PatchClashConfig& settings) { edit(settings.dns); });
}

} // namespace

void DnsSettingsModel::start() {
    watch(patchClashConfigProvider);
    watch(overrideDnsProvider);
}

bool DnsSettingsModel::overrideDns() const {
    return container().read(overrideDnsProvider);
}

QString DnsSettingsModel::enhancedMode() const {
    return nameOf(container().read(patchClashConfigProvider).dns.enhancedMode);
}

QVariantMap DnsSettingsModel::values() const {
    Dns dns = container().read(patchClashConfigProvider).dns;
    QVariantMap values{
        {"listen", dns.listen}, {"fakeIpRange", dns.fakeIpRange}, {"geoipCode", dns.fallbackFilter.geoipCode}};
    for (const Field<bool>& field : switchFields()) {
        values[field.name] = field.of(dns);
    }
    return values;
}

void DnsSettingsModel::setOverrideDns(bool isOn) {
    container().set(overrideDnsProvider, isOn);
}

void DnsSettingsModel::setSwitch(const QString& field, bool isOn) {
    if (const auto found = fieldNamed(switchFields(), field)) {
        updateDns(container(), [&](Dns& dns) { found->of(dns) = isOn; });
    }
}

Task<> DnsSettingsModel::askText(QString field) {
    const auto found = fieldNamed(textFields(), field);
    if (!found) {
        co_return;
    }
    Dns dns = container().read(patchClashConfigProvider).dns;
    const auto text = co_await showTextInputDialog(this, {.title = found->title,
                                                          .text = found->of(dns),
                                                          .validator = requireText(found->title),
                                                          .maximumLength = found->maximumLength});
    if (text) {
        updateDns(container(), [&](Dns& edited) { found->of(edited) = *text; });
    }
}

Task<> DnsSettingsModel::askList(QString field) {
    const auto found = fieldNamed(listFields(), field);
    if (!found) {
        co_return;
    }
    Dns dns = container().read(patchClashConfigProvider).dns;
    if (const auto list = co_await editTextList(this, found->title, found->of(dns), found->maximumLength)) {
        updateDns(container(), [&](Dns& edited) { found->of(edited) = *list; });
    }
}

Task<> DnsSettingsModel::askNameserverPolicy() {
    const TextMap current = container().read(patchClashConfigProvider).dns.nameserverPolicy;
    if (const auto policy = co_await editTextMap(this, messages::nameserverPolicy(), current)) {
        updateDns(container(), [&](Dns& dns) { dns.nameserverPolicy = *policy; });
    }
}

Task<> DnsSettingsModel::askMode() {
    const QList<DnsMode>& modes = valuesOf<DnsMode>();
    const int current = static_cast<int>(modes.indexOf(container().read(patchClashConfigProvider).dns.enhancedMode));
    if (const auto chosen =
            co_await showOptionsDialog(this, messages::dnsMode(), mapped(modes, nameOf<DnsMode>), current)) {
        updateDns(container(), [&](Dns& dns) { dns.enhancedMode = modes[*chosen]; });
    }
}

Task<> DnsSettingsModel::confirmReset() {
    if (co_await showConfirmDialog(this, {.text = messages::resetTip(), .title = messages::reset()}) == true) {
        updateDns(container(), [](Dns& dns) { dns = Dns(); });
    }
}

} // namespace veltora
