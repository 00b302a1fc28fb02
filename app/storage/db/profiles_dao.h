// The stored list of profiles.
#pragma once

#include "storage/db/query.h"
#include "storage/records/profile.h"

namespace veltora {

class ProfilesDao {
public:
    explicit ProfilesDao(SqlDatabase& database) : m_database(database) {}

    /// By position; those without one come last, oldest first.
    Query<QList<Profile>> profiles();

    Task<> saveProfile(const Profile& profile);

    /// Gives each profile its position in the list, and changes nothing else of it.
    Task<> reorderProfiles(const QList<Profile>& profiles);

    /// Also deletes the profile's proxy groups and links, and the rules that nothing links any more.
    Task<> deleteProfile(Id profileId);

private:
    SqlDatabase& m_database;
};

} // namespace veltora
