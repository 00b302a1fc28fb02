#include "state/profiles/profile_store.h"

#include "base/files.h"
#include "base/http/http_request_service.h"
#include "base/log.h"
#include "base/text.h"
#include "core/config/protected_payload.h"
#include "core/core_controller.h"
#include "state/profiles/config_builder.h"
#include "state/profiles/profiles.h"
#include "state/profiles/subscription_downloader.h"
#include "state/services.h"

#include <QFileInfo>

namespace veltora {
namespace {

constexpr qint64 maxProtectedSize = 8 << 20;

/// A core that is not there has refused nothing.
[[noreturn]] void refuse(const QString& text) {
    if (text == coreUnavailable) {
        throw Error(text);
    }
    throw ProfileRefused(text);
}

} // namespace

const Service<ProfileStore> profileStoreProvider{"profileStoreProvider", makeService<ProfileStore>};

Task<std::optional<Profile>> ProfileStore::updateProfileFromUrl(Profile profile, CancelToken cancelToken) {
    const auto listed = [this, id = profile.id] { return m_container.read(profileProvider(id)); };
    const auto isOvertaken = [&listed, before = listed()] {
        return before && (!listed() || listed()->url != before->url);
    };

    const HttpResponse response =
        co_await m_container.read(subscriptionDownloaderProvider)
            .fetchSubscription(profile.url, std::bind_front(&ProfileStore::validate, this, profile.id), cancelToken);
    throwIfCancelled(cancelToken);
    if (isOvertaken()) {
        co_return std::nullopt;
    }
    co_await write(profile.id, response.body);
    if (isOvertaken()) {
        if (!listed()) {
            co_await deleteFiles(profile.id);
        }
        co_return std::nullopt;
    }

    Profile updated = listed().value_or(profile);
    updated.url = profile.url;
    updated.label =
        firstNonBlank(updated.label, {fileNameFromContentDisposition(response.headers.value("content-disposition")),
                                      QString::number(profile.id)});
    updated.subscriptionInfo = parseSubscriptionUserinfo(response.headers.value("subscription-userinfo"));
    updated.lastUpdateDate = m_container.read(clockProvider).now();
    co_return updated;
}

Task<Profile> ProfileStore::storeAndValidateProfile(Profile profile, QByteArray bytes) {
    co_await validate(profile.id, bytes);
    co_await write(profile.id, bytes);
    profile.lastUpdateDate = m_container.read(clockProvider).now();
    co_return profile;
}

Task<std::optional<QByteArray>> ProfileStore::readProtectedPayload(Id profileId) {
    return inBackground([path = m_container.read(appPathsProvider).profileFilePath(profileId),
                         prefix = m_container.read(installationProvider).protectedPrefix] {
        const QFileInfo file(path);
        const bool mayBe = !prefix.isEmpty() && file.exists() && file.size() <= maxProtectedSize;
        const QByteArray bytes = mayBe ? readFile(path) : QByteArray();
        return isProtectedPayload(bytes, prefix) ? std::optional(bytes) : std::nullopt;
    });
}

Task<bool> ProfileStore::isProtectedProfileFile(Id profileId) {
    co_return (co_await readProtectedPayload(profileId)).has_value();
}

Task<> ProfileStore::deleteFiles(Id profileId) {
    const AppPaths& paths = m_container.read(appPathsProvider);
    co_await inBackground([path = paths.profileFilePath(profileId)] { deleteFileIfExists(path); });

    const QString providers = paths.providersDirectoryPath(profileId);
    if (QFileInfo::exists(providers) &&
        !(co_await m_container.read(coreControllerProvider).deleteCoreFile(providers)).isEmpty()) {
        co_await inBackground([providers] { deleteFileIfExists(providers, Recursive::yes); });
    }
}

Task<> ProfileStore::validate(Id profileId, QByteArray bytes) {
    const AppPaths& paths = m_container.read(appPathsProvider);
    const QString path = paths.tempDownloadPath();
    const auto removeFile = qScopeGuard([path] { QFile::remove(path); });
    const bool isProtected =
        co_await inBackground([=, prefix = m_container.read(installationProvider).protectedPrefix] {
            writeFileCreating(path, bytes);
            return isProtectedPayload(bytes, prefix);
        });

    CoreController& core = m_container.read(coreControllerProvider);
    if (!isProtected) {
        // The core opens the files that a profile names while it checks it, and may run as root: it checks the
        // configuration that it would run, made from the content.
        GeneratedConfig generated;
        try {
            generated = co_await buildCoreConfig(&m_container, profileId, path);
        } catch (const std::exception& error) {
            refuse(errorText(error));
        }
        co_await inBackground([path, yaml = generated.yaml] { writeFileCreating(path, yaml); });
        // Here, where the content becomes the profile's, rather than at each apply of the same content.
        for (const QString& line : std::as_const(generated.leftOut)) {
            writeLog(line, LogLevel::warning);
        }
    }
    const QString refusal = co_await (isProtected ? core.validateProtectedConfig(path) : core.validateConfig(path));
    if (!refusal.isEmpty()) {
        refuse(refusal);
    }
}

Task<> ProfileStore::write(Id profileId, QByteArray bytes) {
    return inBackground([path = m_container.read(appPathsProvider).profileFilePath(profileId), bytes] {
        writeFileCreating(path, bytes);
    });
}

} // namespace veltora
