/*
 * Keeps the profile list in two layers: a stream that watches the database, and a state on top of
 * it that a change overwrites before its write has ended. Saving, removing and reordering each
 * work out the new list from that state, build the database task and hand both to
 * `showWhileWriting`, which shows the one and runs the other. Lookups by id, the current profile
 * and the page state derive from the same upper layer, so they see a change at once too.
 * `newProfile` and `findOrCreateProfileForUrl` only return a value; it enters the list through
 * `saveProfile`.
 */
#include "state/profiles/profiles.h"

#include "base/text.h"
#include "state/layout.h"
#include "state/services.h"
#include "state/settings.h"
#include "storage/db/app_database.h"

namespace veltora {
namespace {

using Profiles = QList<Profile>;

ProfilesDao& daoOf(Container& container) {
    return container.read(appDatabaseProvider).profilesDao;
}

ProfilesState profilesState(Ref& ref) {
    // The width is watched through a selector, so the state depends on the column count and not on
    // each pixel. A width of 900 gives floor(3.2) = 3 columns; 200 gives 0, which is raised to 1.
    return {.profiles = ref.watch(profilesProvider),
            .currentProfileId = ref.watch(currentProfileIdProvider),
            .columns = ref.watch(contentWidthProvider, [](double width) { return std::max(1, qFloor(width / 280)); })};
}

// Without a number the capture is empty and reads as 0, so "Work" becomes "Work(1)"; "Work(9)" is
// cut to "Work" and becomes "Work(10)". The limit of 18 digits keeps the sum within a 64-bit
// integer; a longer number counts as part of the name and gets "(1)" after it.
QString nextNumberedLabel(const QString& label) {
    static const QRegularExpression number(R"(\((\d{1,18})\)\z)");
    const QRegularExpressionMatch match = number.match(label);
    const QString stem = match.hasMatch() ? label.first(match.capturedStart()) : label;
    return stem + '(' + QString::number(match.captured(1).toLongLong() + 1) + ')';
}

// The cleanup holds `container` by reference, so the container must outlive the write.
Task<> showWhileWriting(Container& container, const Profiles& shown, Task<> write) {
    const Profiles previous = container.read(profilesProvider);
    container.set(profilesProvider, shown);
    // `previous` may itself hold a change whose write has failed since.
    return runOrCleanup(&container, std::move(write), [&container, previous] {
        // What the stream last delivered wins over `previous`, which serves only while the stream
        // has no data.
        container.set(profilesProvider, container.read(profilesStreamProvider).data.value_or(previous));
    });
}

} // namespace

const Streamed<Profiles> profilesStreamProvider{"profilesStreamProvider",
                                                [](Ref& ref) { return daoOf(ref.container()).profiles().watch(); }};

// Reads as an empty list until the stream has data, so an empty list does not prove that nothing
// is stored.
const State<Profiles> profilesProvider{
    "profilesProvider",
    [](Ref& ref) { return ref.watch(profilesStreamProvider, &AsyncValue<Profiles>::data).value_or(Profiles()); }};

const Family<Derived<std::optional<Profile>>, std::optional<Id>> profileProvider{
    "profileProvider",
    [](Ref& ref, std::optional<Id> id) { return findBy(ref.watch(profilesProvider), &Profile::id, id); }};

const Derived<std::optional<Profile>> currentProfileProvider{
    "currentProfileProvider", [](Ref& ref) { return ref.watch(profileProvider(ref.watch(currentProfileIdProvider))); }};

const Family<Derived<OverwriteType>, Id> overwriteTypeProvider{
    "overwriteTypeProvider",
    [](Ref& ref, Id id) { return ref.watch(profileProvider(id)).value_or(Profile()).overwriteType; }};

const Derived<ProfilesState> profilesStateProvider{"profilesStateProvider", profilesState};

Profile newProfile(const QString& label, const QString& url) {
    return {.id = nextSnowflakeId(), .label = label, .url = url};
}

Profile makeLabelUnique(const Profiles& profiles, Profile profile) {
    // The profile itself is left out by its id, or saving it again under its own label would
    // number it.
    const QStringList taken =
        mapped(filtered(profiles, [&](const Profile& other) { return other.id != profile.id; }), &Profile::label);
    // A blank label competes as the profile's id. If that text is free, the label stays blank; if
    // it is taken, the numbered id becomes the label.
    const auto candidate = [&] { return firstNonBlank(profile.label, {QString::number(profile.id)}); };
    while (taken.contains(candidate())) {
        profile.label = nextNumberedLabel(candidate());
    }
    return profile;
}

Profile findOrCreateProfileForUrl(const Profiles& profiles, const QString& url, const QString& label,
                                  std::optional<Id> preferredId) {
    // For "Work" this accepts "Work" and "Work(3)", the form that `makeLabelUnique` produces, but
    // not "Workshop". The label is escaped so that its punctuation is matched literally.
    const QRegularExpression numbered('^' + QRegularExpression::escape(label) + R"((?:\(\d+\))?\z)");
    auto preferred = findBy(profiles, &Profile::id, preferredId);
    // An empty label would leave a pattern that fits a blank name or a bare "(1)", so it is ruled
    // out first.
    if (preferred && (preferred->url == url || (!label.isEmpty() && numbered.match(preferred->label).hasMatch()))) {
        preferred->url = url;
        return *preferred;
    }
    const auto known = findBy(profiles, &Profile::url, url);
    // A profile found by its address keeps its own label; `label` is used for a new one.
    return known ? *known : newProfile(label, url);
}

Task<> saveProfile(Container& container, const Profile& profile) {
    const Profiles profiles = container.read(profilesProvider);
    // The label is settled once, so that the list shown and the row written carry the same one.
    const Profile saved = makeLabelUnique(profiles, profile);
    return showWhileWriting(container, replaceOrPrepend(profiles, saved), daoOf(container).saveProfile(saved));
}

Task<> removeProfile(Container& container, Id profileId) {
    const auto isOther = [profileId](const Profile& profile) { return profile.id != profileId; };
    return showWhileWriting(container, filtered(container.read(profilesProvider), isOther),
                            daoOf(container).deleteProfile(profileId));
}

Task<> reorderProfiles(Container& container, Profiles profiles) {
    Task<> write = daoOf(container).reorderProfiles(profiles);
    // A save that follows at once must not write the old position back.
    for (qint64 position = 0; Profile & profile : profiles) {
        // Orders become 0, 1, 2 and so on along the list, whatever they were before.
        profile.order = position++;
    }
    return showWhileWriting(container, profiles, std::move(write));
}

void editCurrentProfile(Container& container, const std::function<void(Profile&)>& edit) {
    if (const std::optional<Profile> current = container.read(currentProfileProvider)) {
        Profile edited = *current;
        edit(edited);
        // `edit` works on a copy, which leaves the old value to compare with. The save is spawned,
        // so the caller neither waits for it nor learns of its failure.
        if (edited != *current) {
            spawn(saveProfile(container, edited));
        }
    }
}

} // namespace veltora
