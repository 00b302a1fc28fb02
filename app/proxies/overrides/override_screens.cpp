/*
 * Opens the override pages by pushing their QML files. The pages of one profile get its id through
 * an override of `profileIdScope`, from which their models can read it; the scripts page gets it
 * as a property.
 */
#include "proxies/proxies_screens.h"
#include "state/profiles/custom_overwrite.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openProfileOverride(const QObject* context, Id profileId) {
    co_await pushPage(context, {.source = "Proxies/overrides/ProfileOverridePage.qml",
                                .overrides = {profileIdScope.overrideWith(profileId)}});
}

Task<> openCustomRules(const QObject* context, Id profileId) {
    co_await pushPage(context, {.source = "Proxies/overrides/rules/CustomRulesPage.qml",
                                .overrides = {profileIdScope.overrideWith(profileId)}});
}

Task<> openAddedRules(const QObject* context) {
    co_await pushPage(context, {"Proxies/overrides/rules/AddedRulesPage.qml"});
}

Task<> openScripts(const QObject* context, std::optional<Id> profileId) {
    // Passed as text, since a QML number is a double and holds whole numbers exactly only up to
    // 2^53. No profile gives an empty text.
    co_await pushPage(context, {.source = "Proxies/overrides/scripts/ScriptsPage.qml",
                                .properties = {{"profileId", profileId ? QString::number(*profileId) : QString()}}});
}

} // namespace veltora
