/*
 * Gives the DNS settings their kebab-case keys and each DnsMode its wire string.
 */
#include "storage/settings/dns.h"

namespace veltora {

QString wireForm(DnsMode mode) {
    // Indexed by the enumerator's value, so the order must be that of DnsMode: fakeIp is 1 and
    // gives "fake-ip".
    static const QStringList forms{"normal", "fake-ip", "redir-host", "hosts"};
    return forms[static_cast<int>(mode)];
}

void describeForm(RecordForm<FallbackFilter>& form) {
    form.useKebabCase();
}

void describeForm(RecordForm<Dns>& form) {
    form.useKebabCase();
}

} // namespace veltora
