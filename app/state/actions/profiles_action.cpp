/*
 * Takes profiles from an address, a file or an app link, stores them and keeps the choice of the
 * current profile valid. Additions by the user go through the profiles page, while subscription
 * imports share running downloads, may reuse earlier results and apply what they bring. Downloads
 * for imports and updates meet in downloadAndSave, which saves a profile only after a last look at
 * the cancel token. Applying is left to the setup action, with a core restart as the second
 * attempt of an import.
 */
#include "state/actions/profiles_action.h"

#include "base/text.h"
#include "core/core_controller.h"
#include "l10n/messages.h"
#include "state/actions/core_action.h"
#include "state/actions/setup_action.h"
#include "state/navigation.h"
#include "state/page_state.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/mirror_urls.h"
#include "state/profiles/profile_store.h"
#include "state/profiles/profiles.h"
#include "state/profiles/subscription_downloader.h"
#include "state/safe_run.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/user_interface.h"

#include <QUrlQuery>

namespace veltora {
namespace {

// A profile that was never updated is due at once. Otherwise more than the interval must have
// passed: with 60 minutes, 3600000 ms is not yet due and 3600001 ms is. A last update that lies in
// the future gives a negative span and is not due.
bool isDue(const Profile& profile, const QDateTime& now) {
    const auto interval = std::chrono::duration_cast<Milliseconds>(profile.autoUpdateDuration);
    return profile.autoUpdate && !profile.url.isEmpty() &&
           (!profile.lastUpdateDate || profile.lastUpdateDate->msecsTo(now) > interval.count());
}

} // namespace

Confirmation addProfileFromLinkQuestion(const QString& url) {
    return {.text = messages::doYouWantToPass() + ' ' + elidedInMiddle(url, shownAddressLength) + ' ' +
                    messages::createProfile(),
            .title = messages::addProfile()};
}

const Service<ProfilesAction> profilesActionProvider{"profilesActionProvider", makeService<ProfilesAction>};

Task<> ProfilesAction::addProfileFromUrl(QString url) {
    return addOnProfilesPage(newProfile({}, url), std::nullopt);
}

Task<> ProfilesAction::importProfileFromFile(QString fileName, QByteArray bytes) {
    return addOnProfilesPage(newProfile(fileName), std::move(bytes));
}

// The page is opened before the work starts, so that the user is already there while the profile
// is being added.
Task<> ProfilesAction::addOnProfilesPage(Profile profile, std::optional<QByteArray> content) {
    m_container.read(userInterfaceProvider).popToRoot();
    m_container.set(currentPageLabelProvider, PageLabel::profiles);
    co_await runCoreSetupSafely(&m_container, add(profile, content), LoadingTag::profiles, messages::addProfile());
}

Task<> ProfilesAction::add(Profile profile, std::optional<QByteArray> content) {
    ProfileStore& store = m_container.read(profileStoreProvider);
    // The test is whether content was given, not whether it has bytes: an empty file is still
    // validated as a file, and only a missing one leads to a download.
    const std::optional<Profile> stored = content ? co_await store.storeAndValidateProfile(profile, *content)
                                                  : co_await store.updateProfileFromUrl(profile);
    // Getting no profile back raises an exception here, so nothing is saved or made current.
    co_await setCurrentProfileIfNone(stored.value());
}

// Plus signs are replaced while the query is still encoded, so an encoded plus survives: "a%2Bb+c"
// becomes "a%2Bb%20c" and is then decoded to "a+b c".
std::optional<QString> profileAddressOfLink(const QUrl& link) {
    // The query is form data, in which a plus sign is a blank.
    const QUrlQuery query(link.query(QUrl::FullyEncoded).replace('+', "%20"));
    if (link.host() != "install-config" || !query.hasQueryItem("url")) {
        return std::nullopt;
    }
    return query.queryItemValue("url", QUrl::FullyDecoded);
}

// None has two meanings, a link without a profile address and one with an acceptable address. The
// caller therefore asks profileAddressOfLink again to tell them apart.
std::optional<QString> linkRefusal(const QUrl& link) {
    const std::optional<QString> address = profileAddressOfLink(link);
    if (!address || parseWebUrl(*address)) {
        return std::nullopt;
    }
    return messages::linkAddressRefused(elidedInMiddle(*address, shownAddressLength));
}

Task<> ProfilesAction::onAppLink(QString link) {
    writeLog("onAppLink: " + link);
    const QUrl parsed(link);
    if (const std::optional<QString> refusal = linkRefusal(parsed)) {
        m_container.read(userInterfaceProvider).showMessage(*refusal);
    } else if (const std::optional<QString> url = profileAddressOfLink(parsed)) {
        co_await confirmAddProfileFromLink(*url);
    }
}

Task<> ProfilesAction::confirmAddProfileFromLink(QString url) {
    if (co_await m_container.read(userInterfaceProvider).showConfirmDialog(addProfileFromLinkQuestion(url)) == true) {
        co_await addProfileFromUrl(url);
    }
}

Task<std::optional<Profile>> ProfilesAction::importSubscriptionUrl(SubscriptionImport request) {
    // Trimmed before anything else, since the address is the key of both the remembered results
    // and the running imports.
    request.url = request.url.trimmed();
    if (request.url.isEmpty()) {
        co_return std::nullopt;
    }
    // A remembered result is returned as it was, with nothing downloaded, made current or applied.
    if (request.deduplicate && m_deduplicatedImports.contains(request.url)) {
        co_return m_deduplicatedImports.value(request.url);
    }

    m_container.read(subscriptionDownloaderProvider).setEmbeddedHosts(request.hosts);
    // Imports that activate and those that do not get different keys, so a caller that wants the
    // profile current does not end up sharing a run that leaves it aside.
    const QString key = request.url + (request.activate ? " activate" : "");
    const auto profile = co_await m_imports.run(key, [&] { return importSubscriptionAndActivate(request); });
    // An import without a profile is not remembered, so the next one tries the download again.
    if (request.deduplicate && profile) {
        m_deduplicatedImports.insert(request.url, *profile);
    }
    co_return profile;
}

Task<std::optional<Profile>> ProfilesAction::importSubscriptionAndActivate(SubscriptionImport request) {
    const Profile target = findOrCreateProfileForUrl(m_container.read(profilesProvider), request.url, request.label,
                                                     m_container.read(currentProfileIdProvider));
    // Held until the coroutine ends, so that the mark covers the download and the apply, and goes
    // on each way out.
    const Subscription updating = markAsUpdating(target.id, request.markUpdating);
    const std::optional<Profile> profile = co_await downloadAndSave(target, request.cancelToken);
    // The token is looked at again because saving takes time too: a cancellation during it still
    // keeps the profile from becoming current or being applied.
    throwIfCancelled(request.cancelToken);
    if (!profile) {
        co_return std::nullopt;
    }
    // With activation off and profile 3 current, an import into 5 is saved and returned at once,
    // while one into 3 goes on to be applied. With no current profile the import becomes current
    // in either case.
    if (request.activate || !m_container.read(currentProfileProvider)) {
        m_container.set(currentProfileIdProvider, profile->id);
    } else if (profile->id != m_container.read(currentProfileIdProvider)) {
        co_return profile;
    }

    // Found out ahead of the apply, because the handler below needs the answer and cannot await
    // it.
    const bool isProtected = co_await m_container.read(profileStoreProvider).isProtectedProfileFile(profile->id);
    try {
        co_await m_container.read(setupActionProvider).applyProfile({.silent = true, .rethrow = true});
        co_return profile;
    } catch (const std::exception& error) {
        // A recoverable error falls through to the restart below, which has to be awaited outside
        // the handler. Any other error goes to the caller.
        if (!isRecoverableApplyError(m_container.read(coreControllerProvider).isCoreConnected(), error, isProtected)) {
            throw;
        }
    }
    co_await m_container.read(coreActionProvider).restartCoreWithProfile(*profile);
    co_return profile;
}

Task<> ProfilesAction::updateProfileSubscription(Id profileId, MarkUpdating markUpdating) {
    const Subscription updating = markAsUpdating(profileId, markUpdating);
    const std::optional<Profile> profile = m_container.read(profileProvider(profileId));
    // The order matters: an unknown id starts no download, and the current id is read after the
    // download, so a switch made in the meantime counts.
    if (profile && co_await downloadAndSave(*profile) && profileId == m_container.read(currentProfileIdProvider)) {
        m_container.read(setupActionProvider).applyProfileDebounced();
    }
}

Task<> ProfilesAction::autoUpdateProfiles() {
    // The loop runs over a copy of the ids, since the list may change during a download. Each
    // profile is read again when its turn comes, and one deleted by then is skipped.
    for (const Id id : mapped(m_container.read(profilesProvider), &Profile::id)) {
        // Caught inside the loop, so that one failing profile does not keep the later ones from
        // their update.
        try {
            const std::optional<Profile> profile = m_container.read(profileProvider(id));
            if (profile && isDue(*profile, m_container.read(clockProvider).now())) {
                co_await updateProfileSubscription(id);
            }
        } catch (const std::exception& error) {
            writeLog(errorText(error), LogLevel::warning);
        }
    }
}

Task<> ProfilesAction::setCurrentProfileIfNone(Profile profile) {
    co_await saveProfile(m_container, profile);
    if (!m_container.read(currentProfileProvider)) {
        m_container.set(currentProfileIdProvider, profile.id);
    }
}

void ProfilesAction::setProfileSelectedProxy(const QString& groupName, const QString& proxyName) {
    // Replaces the earlier choice for the group. An empty name is stored when a group is to choose
    // by itself again.
    editCurrentProfile(m_container, [&](Profile& profile) { profile.selectedMap.insert(groupName, proxyName); });
}

Task<> ProfilesAction::deleteProfile(Id profileId) {
    // Taken from the list first, so that it cannot be picked as its own successor. Deleting the
    // current 4 out of 4, 7 and 9 makes 7 current; after the last profile there is none and
    // running is switched off.
    co_await removeProfile(m_container, profileId);
    if (profileId == m_container.read(currentProfileIdProvider)) {
        const QList<Profile> remaining = m_container.read(profilesProvider);
        m_container.set(currentProfileIdProvider, remaining.isEmpty() ? std::nullopt : std::optional(remaining[0].id));
        if (remaining.isEmpty()) {
            co_await m_container.read(setupActionProvider).updateRunState(false);
        }
    }
    // The files go last, once another profile is current or the run has been told to stop.
    co_await m_container.read(profileStoreProvider).deleteFiles(profileId);
}

Task<std::optional<Profile>> ProfilesAction::downloadAndSave(Profile profile, CancelToken cancelToken) {
    const auto updated = co_await m_container.read(profileStoreProvider).updateProfileFromUrl(profile, cancelToken);
    // The last point at which a cancelled download can be dropped before it reaches the stored
    // profiles.
    throwIfCancelled(cancelToken);
    if (updated) {
        // The cached configuration was made from the earlier content, so it must not outlive the
        // update.
        m_container.invalidate(clashConfigProvider(profile.id));
        co_await saveProfile(m_container, *updated);
    }
    co_return updated;
}

// An empty subscription marks nothing, which lets callers hold the result in the same way in both
// cases.
Subscription ProfilesAction::markAsUpdating(Id profileId, MarkUpdating markUpdating) {
    return markUpdating == MarkUpdating::yes ? raiseFlag(m_container, isUpdatingProvider(profileUpdatingKey(profileId)))
                                             : Subscription();
}

} // namespace veltora
