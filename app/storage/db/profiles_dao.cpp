/*
 * Reads and changes the profiles table, and clears up what hangs on a profile when it is deleted.
 * The writes run as transactions on copies of their arguments.
 */
#include "storage/db/profiles_dao.h"

#include "storage/db/write_steps.h"

namespace veltora {

Query<QList<Profile>> ProfilesDao::profiles() {
    return {m_database, {profilesTable.name()}, [](SqlConnection& sql) {
                return profilesTable.select(sql, R"(ORDER BY "order" NULLS LAST, id)");
            }};
}

Task<> ProfilesDao::saveProfile(const Profile& profile) {
    return m_database.write([profile](SqlConnection& sql) { profilesTable.upsert(sql, profile); });
}

Task<> ProfilesDao::reorderProfiles(const QList<Profile>& profiles) {
    // The list may be an old copy: writing whole rows would undo an update or bring a deleted profile back.
    return m_database.write([ids = mapped(profiles, &Profile::id)](SqlConnection& sql) {
        // Ids 7, 9, 4 get the positions 0, 1, 2; if 9 has been deleted, its update matches nothing
        // and 4 still gets 2. IS NOT skips rows already in place, yet catches a null order.
        for (qint64 position = 0; const Id id : ids) {
            sql.execute(R"(UPDATE profiles SET "order" = ?1 WHERE id = ?2 AND "order" IS NOT ?1)", position++, id);
        }
    });
}

Task<> ProfilesDao::deleteProfile(Id profileId) {
    return m_database.write([profileId](SqlConnection& sql) {
        sql.execute("DELETE FROM profile_rule_mapping WHERE profile_id = ?", profileId);
        sql.execute("DELETE FROM proxy_groups WHERE profile_id = ?", profileId);
        sql.execute("DELETE FROM profiles WHERE id = ?", profileId);
        // Has to follow the removal of the links, which until then still hold the profile's rules.
        deleteUnlinkedRules(sql);
    });
}

} // namespace veltora
