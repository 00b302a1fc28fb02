#include "proxies/profiles/profile_edit_model.h"

#include "base/async.h"
#include "base/files.h"
#include "l10n/messages.h"
#include "proxies/profiles/add_profile_model.h"
#include "proxies/profiles/profile_screens.h"
#include "proxies/profiles/profile_texts.h"
#include "state/actions/profiles_action.h"
#include "state/actions/setup_action.h"
#include "state/import_file.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/profile_store.h"
#include "state/profiles/profiles.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/user_interface.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/guarded_pop_scope.h"
#include "ui_kit/navigation/navigation.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace veltora {
namespace {

using std::chrono::minutes;

std::optional<qint64> minutesOf(const QString& text) {
    static const QRegularExpression digits("^[0-9]+$");
    bool fits = false;
    const qint64 number = text.toLongLong(&fits);
    return fits && digits.match(text).hasMatch() && number <= minutes::max().count() / 60'000'000
               ? std::optional(number)
               : std::nullopt;
}

/// Owned by the action: the form and its providers are gone by the time it runs.
Task<> downloadSoon(ProfilesAction* action, Clock* clock, UserInterface* user, Id profileId) {
    co_await clock->delay(300ms);
    try {
        co_await action->updateProfileSubscription(profileId);
    } catch (const std::exception& error) {
        user->showMessage(errorText(error));
    }
}

} // namespace

QVariantMap profileEditErrors(const ProfileEdits& edits, bool hasUrl) {
    QVariantMap errors;
    if (edits.label.isEmpty()) {
        errors["name"] = messages::profileNameNullValidationDesc();
    }
    if (!hasUrl) {
        return errors;
    }
    if (const QString url = profileUrlError(edits.url); !url.isEmpty()) {
        errors["url"] = edits.url.isEmpty() ? messages::profileUrlNullValidationDesc()
                                            : messages::profileUrlInvalidValidationDesc();
    }
    if (edits.autoUpdate || !edits.interval.isEmpty()) {
        if (edits.interval.isEmpty()) {
            errors["interval"] = messages::profileAutoUpdateIntervalNullValidationDesc();
        } else if (!minutesOf(edits.interval)) {
            errors["interval"] = messages::profileAutoUpdateIntervalInvalidValidationDesc();
        }
    }
    return errors;
}

Profile withEdits(Profile profile, const ProfileEdits& edits) {
    profile.label = edits.label;
    profile.url = edits.url;
    profile.autoUpdate = edits.autoUpdate;
    if (const auto interval = minutesOf(edits.interval)) {
        profile.autoUpdateDuration = minutes(*interval);
    }
    return profile;
}

QString ProfileEditModel::fileInfoText() const {
    return m_fileInfo ? veltora::fileInfoText(*m_fileInfo, container().read(clockProvider).now()) : QString();
}

void ProfileEditModel::save() {
    if (!m_isSaving) {
        run(saveAndClose());
    }
}

void ProfileEditModel::editFile() {
    run(openFileEditor());
}

void ProfileEditModel::uploadFile() {
    run(pickUpload());
}

void ProfileEditModel::start() {
    m_opened = container().read(profileProvider(container().read(profileIdScope))).value_or(Profile());
    m_name = m_opened.label;
    m_url = m_opened.url;
    m_autoUpdate = m_opened.autoUpdate;
    m_interval = QString::number(std::chrono::duration_cast<minutes>(m_opened.autoUpdateDuration).count());
    emit fieldsChanged();
    new GuardedPopScope(this, [this] { return mayLeave(); });
    run(readFileInfo());
}

ProfileEdits ProfileEditModel::edits() const {
    return {.label = m_name, .url = hasUrl() ? m_url : QString(), .autoUpdate = m_autoUpdate, .interval = m_interval};
}

Task<> ProfileEditModel::readFileInfo() {
    m_fileInfo = co_await inBackground([path = container().read(appPathsProvider).profileFilePath(m_opened.id)] {
        if (!QFileInfo::exists(path)) {
            writeFileCreating(path, {});
        }
        return veltora::readFileInfo(path);
    });
    emit changed();
}

Task<> ProfileEditModel::saveAndClose() {
    m_errors = profileEditErrors(edits(), hasUrl());
    emit changed();
    if (!m_errors.isEmpty()) {
        co_return;
    }
    m_isSaving = true;
    emit changed();
    const auto whenDone = finally(this, [this] {
        m_isSaving = false;
        emit changed();
    });

    ProfileEdits edits = this->edits();
    if (m_pending) {
        if (!edits.url.isEmpty() && edits.autoUpdate &&
            co_await showConfirmDialog(this, {.text = messages::profileHasUpdate(), .title = messages::tip()}) ==
                true) {
            edits.autoUpdate = false;
        }
        if (!co_await store(*m_pending, edits)) {
            co_return;
        }
    } else {
        const std::optional<Profile> live = container().read(profileProvider(m_opened.id));
        if (live) {
            co_await container().read(profilesActionProvider).setCurrentProfileIfNone(withEdits(*live, edits));
            if (edits.url != m_opened.url) {
                spawn(downloadSoon(&container().read(profilesActionProvider), &container().read(clockProvider),
                                   &container().read(userInterfaceProvider), m_opened.id));
            }
        }
    }
    closeRoute(this);
}

Task<bool> ProfileEditModel::store(QByteArray content, ProfileEdits edits) {
    Container& container = this->container();
    const std::optional<Profile> before = container.read(profileProvider(m_opened.id));
    if (!before) {
        co_return true;
    }
    QDateTime checkedAt;
    try {
        checkedAt = (co_await container.read(profileStoreProvider).storeAndValidateProfile(*before, content))
                        .lastUpdateDate.value_or(QDateTime());
    } catch (const std::exception& error) {
        // The form stays open with the content.
        reportFailure(container, error, {.title = messages::tip(), .asMessage = false});
        co_return false;
    }
    // What changed while the core was checking, such as the chosen nodes, stays.
    const std::optional<Profile> live = container.read(profileProvider(m_opened.id));
    if (!live) {
        co_return true;
    }
    Profile stored = withEdits(*live, edits);
    stored.lastUpdateDate = checkedAt;
    container.invalidate(clashConfigProvider(stored.id));
    co_await container.read(profilesActionProvider).setCurrentProfileIfNone(stored);
    m_pending.reset();
    if (stored.id == container.read(currentProfileIdProvider)) {
        container.read(setupActionProvider).applyProfileDebounced();
    }
    co_return true;
}

Task<> ProfileEditModel::openFileEditor() {
    Container& container = this->container();
    const QByteArray shown =
        m_pending      ? *m_pending
        : m_cachedText ? m_cachedText->toUtf8()
                       : co_await inBackground([path = container.read(appPathsProvider).profileFilePath(m_opened.id)] {
                             return readFile(path);
                         });
    if (isProtectedContent(container, shown)) {
        showMessage(messages::protectedProfileHidden());
        co_return;
    }
    const QString text = QString::fromUtf8(shown);
    if (!m_pending) {
        m_cachedText = text;
    }
    const QVariant edited =
        co_await openCodeEditor(this, profileFileEditorRequest(&container, m_opened.id, labelOrId(m_opened), text));
    if (edited.isValid()) {
        m_cachedText = edited.toString();
        takeContent(m_cachedText->toUtf8());
    }
}

Task<> ProfileEditModel::pickUpload() {
    if (const std::optional<ImportedFile> file = co_await pickImportFile(&container())) {
        takeContent(file->bytes);
    }
}

void ProfileEditModel::takeContent(QByteArray bytes) {
    if (m_fileInfo) {
        m_fileInfo = FileInfo{.size = bytes.size(), .lastModified = container().read(clockProvider).now()};
    }
    m_pending = std::move(bytes);
    emit changed();
}

Task<bool> ProfileEditModel::mayLeave() {
    if (!m_pending) {
        co_return true;
    }
    if (co_await showConfirmDialog(this, {.text = messages::fileIsUpdate(), .title = messages::tip()}) == true) {
        save();
        co_return false;
    }
    co_return true;
}

} // namespace veltora
