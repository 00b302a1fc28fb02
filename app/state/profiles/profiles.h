// The list of profiles, and the one way in which a profile enters it or changes.
#pragma once

#include "base/provider/async_provider.h"
#include "base/provider/family.h"
#include "storage/records/profile.h"

namespace veltora {

extern const Streamed<QList<Profile>> profilesStreamProvider;
/// Follows the database, and shows a change before the database has it.
extern const State<QList<Profile>> profilesProvider;
extern const Family<Derived<std::optional<Profile>>, std::optional<Id>> profileProvider;
extern const Derived<std::optional<Profile>> currentProfileProvider;
extern const Family<Derived<OverwriteType>, Id> overwriteTypeProvider;

struct ProfilesState {
    QList<Profile> profiles;
    std::optional<Id> currentProfileId;
    int columns = 1;
    bool operator==(const ProfilesState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProfilesState, (), (profiles, currentProfileId, columns))
extern const Derived<ProfilesState> profilesStateProvider;

Profile newProfile(const QString& label = {}, const QString& url = {});

/// "Work" becomes "Work(1)", and that "Work(2)", until no other profile of the list has the label.
Profile makeLabelUnique(const QList<Profile>& profiles, Profile profile);

/// The profile that a subscription address updates: the preferred one when its address or its label fits, else the
/// first with that address, else a new one.
Profile findOrCreateProfileForUrl(const QList<Profile>& profiles, const QString& url, const QString& label,
                                  std::optional<Id> preferredId = {});

/// Each of these changes the list at once. When the write fails, the list goes back to what is stored.
Task<> saveProfile(Container& container, const Profile& profile);
Task<> removeProfile(Container& container, Id profileId);
Task<> reorderProfiles(Container& container, QList<Profile> profiles);

/// Saves what `edit` makes of the current profile, unless there is none or nothing changes.
void editCurrentProfile(Container& container, const std::function<void(Profile&)>& edit);

} // namespace veltora
