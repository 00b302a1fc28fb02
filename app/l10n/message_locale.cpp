/*
 * Keeps the language as one atomic position in the list of supported locales, so reading it needs
 * no lock.
 */
#include "l10n/message_locale.h"

#include "l10n/catalog.h"

#include <atomic>

namespace veltora {
namespace {

std::atomic<qsizetype> activePosition = 0;

Listeners<>& listeners() {
    static Listeners<> all;
    return all;
}

} // namespace

qsizetype catalog::activeLanguage() {
    return activePosition;
}

void loadMessages(const Locale& locale) {
    const qsizetype position = supportedAppLocales().indexOf(closestSupportedLocale(locale));
    // The exchange stores before it compares, so listeners already read the new language, and a
    // load that resolves to the same position notifies nobody.
    if (activePosition.exchange(position) != position) {
        listeners().notify();
    }
}

Locale messageLocale() {
    return supportedAppLocales()[activePosition];
}

Subscription onMessageLocaleChanged(std::function<void()> listener) {
    return listeners().add(std::move(listener));
}

} // namespace veltora
