/*
 * Feeds the settings page from the stored app settings and the navigation's list of further pages,
 * and opens the pages behind its entries. The getters read the providers on each call, so `start`
 * has to announce whatever their texts depend on, including the language of the messages. The
 * language dialog works by position in a list of choices whose first entry stands for no stored
 * locale.
 */
#include "dashboard/settings/tools_model.h"

#include "l10n/app_locale.h"
#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "state/navigation.h"
#include "state/settings.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

/// None for "Default", then the supported languages in the order of the choice.
QList<std::optional<QString>> languageChoices() {
    QList<std::optional<QString>> choices{std::nullopt};
    for (const Locale& locale : supportedAppLocales()) {
        // Stored in the form of `localeText`, which serves both as the value of the setting and as
        // the key of the language's name.
        choices << localeText(locale);
    }
    return choices;
}

QString languageName(const std::optional<QString>& locale) {
    return locale ? messages::lookupText(*locale) : messages::defaultText();
}

} // namespace

void ToolsModel::start() {
    listen(
        appSettingProvider,
        [](const AppSettingProps& settings) { return std::pair(settings.locale, settings.developerMode); },
        [this] { emit changed(); });
    watch(moreToolsSelectorStateProvider);
    // The titles, subtitles and language name are looked up in the message language, so they must
    // be read again when that changes, even if no setting did.
    keep(onMessageLocaleChanged([this] { emit changed(); }));
}

QVariantList ToolsModel::moreItems() const {
    return mapped(container().read(moreToolsSelectorStateProvider), [](const NavigationItem& item) {
        return QVariant(QVariantMap{{"page", nameOf(item.label)},
                                    {"icon", item.icon},
                                    {"title", pageLabelTitle(item.label)},
                                    {"subtitle", item.description ? messages::lookupText(*item.description) : ""}});
    });
}

QString ToolsModel::language() const {
    return languageName(container().read(appSettingProvider).locale);
}

bool ToolsModel::isDeveloperMode() const {
    return container().read(appSettingProvider).developerMode;
}

void ToolsModel::open(const QString& file) {
    run(pushPage(this, {file}));
}

Task<> ToolsModel::askLanguage() {
    const QList<std::optional<QString>> choices = languageChoices();
    // Compares the text exactly, so a stored "en_GB" is not found although "en" is offered. The -1
    // is then raised to 0 and the dialog starts on "Default".
    const int current = static_cast<int>(choices.indexOf(container().read(appSettingProvider).locale));
    const auto chosen =
        co_await showOptionsDialog(this, messages::language(), mapped(choices, languageName), std::max(current, 0));
    if (chosen) {
        // Position 0 writes no locale, which clears the stored choice.
        container().update(appSettingProvider, [&](AppSettingProps& settings) { settings.locale = choices[*chosen]; });
    }
}

} // namespace veltora
