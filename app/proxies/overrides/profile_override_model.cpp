/*
 * Serves the page on which a profile's override mode is chosen and its groups and rules are
 * counted, filled and opened. `start` has to run first, as it sets the id that the other methods
 * use. The getters keep no copies but read the container at each call. Edits go through
 * `updateProfileInList` and `quickFillOverride`.
 */
#include "proxies/overrides/profile_override_model.h"

#include "l10n/messages.h"
#include "proxies/overrides/override_edits.h"
#include "proxies/proxies_screens.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/overrides.h"
#include "state/profiles/profiles.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

int countOf(const AsyncValue<int>& count) {
    // -1 means not known yet. It differs from 0, so `offersQuickFill` does not take a loading list
    // for an empty one.
    return count.data.value_or(-1);
}

} // namespace

void ProfileOverrideModel::start() {
    m_profileId = container().read(profileIdScope);
    watch(overwriteTypeProvider(m_profileId));
    watch(proxyGroupsCountProvider(m_profileId));
    watch(customRulesCountProvider(m_profileId));
    // Kept loaded for the editors that this page opens.
    watch(clashConfigProvider(m_profileId));
    // The callbacks are empty because the page shows nothing of these lists itself.
    listen(proxyGroupsProvider(m_profileId), [] {});
    listen(profileCustomRulesProvider(m_profileId), [] {});
    listen(customOverwriteDateProvider(m_profileId), [] {});
}

int ProfileOverrideModel::mode() const {
    // The mode is the place in `valuesOf`, not the value of the enum; `setMode` reads the same
    // list the other way.
    return static_cast<int>(valuesOf<OverwriteType>().indexOf(container().read(overwriteTypeProvider(m_profileId))));
}

int ProfileOverrideModel::groupCount() const {
    return countOf(container().read(proxyGroupsCountProvider(m_profileId)));
}

int ProfileOverrideModel::ruleCount() const {
    return countOf(container().read(customRulesCountProvider(m_profileId)));
}

bool ProfileOverrideModel::offersQuickFill() const {
    const AsyncValue<ClashConfig> config = container().read(clashConfigProvider(m_profileId));
    // Data alone is not enough, as it may be there together with a running load or an error.
    if (!config.data || config.isLoading || config.error) {
        return false;
    }
    // One empty list that the file can fill is enough. With 4 groups and no rules it is offered if
    // the file has rules, though the fill replaces the groups too.
    return (groupCount() == 0 && !config.data->proxyGroups.isEmpty()) ||
           (ruleCount() == 0 && !config.data->rules.isEmpty());
}

void ProfileOverrideModel::setMode(int mode) {
    // A place outside the list gives a default-made type.
    const OverwriteType type = valuesOf<OverwriteType>().value(mode);
    run(updateProfileInList(&program(), m_profileId, [type](Profile& profile) { profile.overwriteType = type; }));
}

Task<> ProfileOverrideModel::askAndFill() {
    // Any result but true ends here, before anything is replaced.
    if (co_await showConfirmDialog(this, {.text = messages::confirmOverwriteTip()}) != true) {
        co_return;
    }
    const QStringList leftOut = co_await quickFillOverride(&program(), m_profileId);
    if (!leftOut.isEmpty()) {
        // Only informs, as the fill is already stored by now.
        co_await showConfirmDialog(this,
                                   {.text = messages::unknownRulesLeftOut(leftOut.join('\n')), .offersCancel = false});
    }
}

void ProfileOverrideModel::preview() {
    if (const std::optional<Profile> profile = container().read(profileProvider(m_profileId))) {
        run(openProfilePreview(this, *profile));
    }
}

void ProfileOverrideModel::openProxyGroups() {
    // The qualified name is needed: inside the class, the plain one finds this method, which hides
    // the free function.
    run(veltora::openProxyGroups(this, m_profileId));
}

void ProfileOverrideModel::openCustomRules() {
    run(veltora::openCustomRules(this, m_profileId));
}

void ProfileOverrideModel::openGlobalRules() {
    run(pushPage(this, {"Proxies/overrides/rules/ProfileGlobalRulesPage.qml"}));
}

} // namespace veltora
