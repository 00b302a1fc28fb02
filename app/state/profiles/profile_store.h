// The files of the profiles. Nothing replaces one before the core has accepted it, and then in one step.
#pragma once

#include "base/error.h"
#include "base/http/cancel_token.h"
#include "base/provider/container.h"
#include "storage/records/profile.h"

namespace veltora {

/// The core would not take a profile; the text says why. Told apart from a failure to download it.
class ProfileRefused : public Error {
public:
    using Error::Error;
};

class ProfileStore : public QObject {
public:
    explicit ProfileStore(Container& container) : m_container(container) {}

    /// Downloads the profile's address into its file. Yields the profile as it is in the list by then, with what the
    /// download has told, for the caller to save; none when it was deleted or given another address meanwhile. Once
    /// `cancelToken` is cancelled, the file is left as it was.
    Task<std::optional<Profile>> updateProfileFromUrl(Profile profile, CancelToken cancelToken = {});

    /// Yields the profile with its new time of update. Fails with the core's text when the core refuses the content.
    Task<Profile> storeAndValidateProfile(Profile profile, QByteArray bytes);

    /// The content of the file when only the core can read it.
    Task<std::optional<QByteArray>> readProtectedPayload(Id profileId);
    Task<bool> isProtectedProfileFile(Id profileId);

    /// Deletes the profile's file and has the core delete those of its providers, which may belong to root.
    Task<> deleteFiles(Id profileId);

    /// Has the core check content for the profile without storing it. Fails with `ProfileRefused` and the core's text
    /// when the core refuses it.
    Task<> validate(Id profileId, QByteArray bytes);

private:
    Task<> write(Id profileId, QByteArray bytes);

    Container& m_container;
};

extern const Service<ProfileStore> profileStoreProvider;

} // namespace veltora
