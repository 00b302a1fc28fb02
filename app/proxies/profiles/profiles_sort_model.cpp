/*
 * Works on a private copy of the profiles: start fills it, each move reorders it and rebuilds the
 * rows, and save hands it to the store.
 */
#include "proxies/profiles/profiles_sort_model.h"

#include "proxies/profiles/profile_texts.h"
#include "state/profiles/profiles.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

void ProfilesSortModel::move(int from, int to) {
    // With A, B, C, moving 0 to 2 gives B, C, A; an index of 3 or -1 changes nothing.
    if (from >= 0 && from < m_profiles.size() && to >= 0 && to < m_profiles.size()) {
        m_profiles = moveListItem(m_profiles, from, to);
        showWorkingList();
    }
}

void ProfilesSortModel::save() {
    Container& container = this->container();
    closeSheetWithResult(this);
    // The sheet and its model are gone before the write ends.
    spawn(safeRun(&container, reorderProfiles(container, m_profiles)));
}

void ProfilesSortModel::start() {
    m_profiles = container().read(profilesProvider);
    showWorkingList();
}

void ProfilesSortModel::showWorkingList() {
    m_rows.setRows(mapped(
        m_profiles, [](const Profile& profile) { return SortRow{.key = profile.id, .title = labelOrId(profile)}; }));
}

} // namespace veltora
