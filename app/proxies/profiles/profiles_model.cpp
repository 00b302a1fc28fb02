#include "proxies/profiles/profiles_model.h"

#include "base/async.h"
#include "base/files.h"
#include "l10n/messages.h"
#include "l10n/relative_time.h"
#include "platform/file_dialogs.h"
#include "proxies/profiles/profile_texts.h"
#include "proxies/proxies_screens.h"
#include "state/actions/profiles_action.h"
#include "state/page_state.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/profiles.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/user_interface.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/navigation/navigator.h"
#include "ui_kit/window_user_interface.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace veltora {
namespace {

/// The failure, if any, as a row of the update-failures dialog.
Task<std::optional<UpdatingMessage>> updateReportingFailure(Container* container, Profile profile) {
    try {
        co_await container->read(profilesActionProvider).updateProfileSubscription(profile.id, MarkUpdating::yes);
    } catch (const std::exception& error) {
        co_return UpdatingMessage{.label = labelOrId(profile), .message = errorText(error)};
    }
    co_return std::nullopt;
}

Task<> collectFailure(Container* container, Profile profile, std::shared_ptr<QList<UpdatingMessage>> failures) {
    if (const auto failure = co_await updateReportingFailure(container, std::move(profile))) {
        failures->append(*failure);
    }
}

/// Owned by the window's root navigator and run on the program's container, so that the failures are listed though
/// the user has left the page meanwhile.
Task<> updateAllAndReport(const QObject* root, Container* program, QList<Profile> profiles) {
    const auto failures = std::make_shared<QList<UpdatingMessage>>();
    std::vector<Task<>> updates;
    for (const Profile& profile : profiles) {
        if (!profile.url.isEmpty()) {
            updates.push_back(collectFailure(program, profile, failures));
        }
    }
    co_await whenAll(std::move(updates));
    if (!failures->isEmpty()) {
        spawn(showUpdateFailures(root, *failures));
    }
}

} // namespace

int ProfilesModel::columns() const {
    return container().read(profilesStateProvider).columns;
}

bool ProfilesModel::isLoading() const {
    return container().read(loadingProvider(LoadingTag::profiles));
}

void ProfilesModel::select(const QString& key) {
    container().set(currentProfileIdProvider, std::optional<Id>(key.toLongLong()));
}

void ProfilesModel::updateAll() {
    runExclusively(m_isUpdatingAll, [this] {
        const QObject* root = KitEngine::of(this).userInterface().rootNavigator();
        return updateAllAndReport(root != nullptr ? root : this, &program(), container().read(profilesProvider));
    });
}

void ProfilesModel::sort() {
    spawn(showSheet(this, {"Proxies/profiles/ProfilesSortSheet.qml"}));
}

void ProfilesModel::edit(const QString& key) {
    if (const auto profile = profileOf(key)) {
        spawn(showExtend(this, {.source = "Proxies/profiles/ProfileEditPage.qml",
                                .overrides = {profileIdScope.overrideWith(profile->id)}}));
    }
}

void ProfilesModel::preview(const QString& key) {
    if (const auto profile = profileOf(key)) {
        run(openProfilePreview(this, *profile));
    }
}

void ProfilesModel::sync(const QString& key) {
    if (const auto profile = profileOf(key)) {
        spawn(runCoreSetupSafely(
            &container(),
            container().read(profilesActionProvider).updateProfileSubscription(profile->id, MarkUpdating::yes),
            LoadingTag::profiles, messages::tip()));
    }
}

void ProfilesModel::editOverride(const QString& key) {
    if (const auto profile = profileOf(key)) {
        run(openProfileOverride(this, profile->id));
    }
}

void ProfilesModel::copyLink(const QString& key) {
    if (const auto profile = profileOf(key)) {
        container().read(userInterfaceProvider).copyToClipboard(profile->url);
        showMessage(messages::copySuccess());
    }
}

void ProfilesModel::exportFile(const QString& key) {
    if (const auto profile = profileOf(key)) {
        run(exportAndTell(*profile), {.title = messages::tip()});
    }
}

Task<> ProfilesModel::exportAndTell(Profile profile) {
    const QByteArray bytes =
        co_await inBackground([path = container().read(appPathsProvider).profileFilePath(profile.id)] {
            if (!QFileInfo::exists(path)) {
                writeFileCreating(path, {});
            }
            return readFile(path);
        });
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (co_await container().read(fileDialogServiceProvider).saveFile(labelOrId(profile), downloads, bytes)) {
        showMessage(messages::exportSuccess());
    }
}

void ProfilesModel::remove(const QString& key) {
    if (const auto profile = profileOf(key)) {
        run(confirmAndRemove(profile->id));
    }
}

Task<> ProfilesModel::confirmAndRemove(Id profileId) {
    const Confirmation question{.text = messages::deleteTip(messages::profile()), .title = messages::tip()};
    if (co_await showConfirmDialog(this, question) == true) {
        co_await container().read(profilesActionProvider).deleteProfile(profileId);
    }
}

void ProfilesModel::start() {
    listen(profilesStateProvider, [this] {
        followUpdatingFlags();
        updateRows();
    });
    watch(loadingProvider(LoadingTag::profiles));
    // The update times age while the page is open.
    m_ticks = container().read(clockProvider).every(60s, [this] { updateRows(); });
    followUpdatingFlags();
    updateRows();
}

void ProfilesModel::followUpdatingFlags() {
    std::unordered_map<Id, Subscription> flags;
    for (const Id id : mapped(container().read(profilesProvider), &Profile::id)) {
        auto known = m_updatingFlags.extract(id);
        flags.emplace(id,
                      known ? std::move(known.mapped())
                            : container().listen(isUpdatingProvider(profileUpdatingKey(id)), [this] { updateRows(); }));
    }
    m_updatingFlags = std::move(flags);
}

void ProfilesModel::updateRows() {
    const ProfilesState state = container().read(profilesStateProvider);
    const QDateTime now = container().read(clockProvider).now();
    m_rows.setRows(mapped(state.profiles, [&](const Profile& profile) {
        const std::optional<SubscriptionLine> line =
            profile.url.isEmpty() ? std::nullopt : subscriptionLineOf(profile.subscriptionInfo);
        return ProfileRow{.key = profile.id,
                          .title = labelOrId(profile),
                          .isSubscription = !profile.url.isEmpty(),
                          .isCurrent = profile.id == state.currentProfileId,
                          .isUpdating = container().read(isUpdatingProvider(profileUpdatingKey(profile.id))),
                          .hasTraffic = line.has_value(),
                          .usedRatio = line ? line->usedRatio : 0,
                          .trafficText = line ? line->text : QString(),
                          .updatedText =
                              profile.lastUpdateDate ? relativeTimeText(*profile.lastUpdateDate, now) : QString()};
    }));
    emit changed();
}

std::optional<Profile> ProfilesModel::profileOf(const QString& key) const {
    return container().read(profileProvider(std::optional<Id>(key.toLongLong())));
}

} // namespace veltora
