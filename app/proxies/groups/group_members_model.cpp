/*
 * Keeps the members of one proxy group, with one model for the present members and one for the
 * candidates to add. A tap only marks a name: its row counts as gone at once, while the group
 * changes after a quiet time, or when the user leaves. `mark` starts that wait through
 * `rowExited`, and `applyMarked` ends it by handing the names to the subclass's `apply`, which
 * removes or adds them. Changes go through `edit` into `proxyGroupProvider`, whose listeners
 * rebuild the rows.
 */
#include "proxies/groups/group_members_model.h"

#include "l10n/messages.h"
#include "state/profiles/custom_overwrite.h"
#include "state/services.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/guarded_pop_scope.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

// Yields an empty configuration as long as the provider has no data, so callers need no case for
// that.
ClashConfig clashConfigOf(Container& container, Id profileId) {
    return container.read(clashConfigProvider(profileId)).data.value_or(ClashConfig());
}

} // namespace

// Gives each row its place among the rows that stay visible, so that the rounded or otherwise
// special ends move as rows leave. Pending rows get `middle` and do not count. With A, B, C and B
// pending, two are shown: A has rank 0 and gets `start`, B gets `middle`, and C has rank 1 and
// gets `end`. With C pending too, A is the only one and gets `startAndEnd`.
QList<RowPosition> visibleItemPositions(const QStringList& names,
                                        const std::function<bool(const QString&)>& isPending) {
    const auto shown =
        static_cast<int>(std::ranges::count_if(names, [&](const QString& name) { return !isPending(name); }));
    QList<RowPosition> positions;
    int rank = 0;
    for (const QString& name : names) {
        if (isPending(name)) {
            positions.append(RowPosition::middle);
            continue;
        }
        positions.append(shown == 1          ? RowPosition::startAndEnd
                         : rank == shown - 1 ? RowPosition::end
                         : rank == 0         ? RowPosition::start
                                             : RowPosition::middle);
        ++rank;
    }
    return positions;
}

void MemberPageModel::start() {
    listen(proxyGroupProvider, [this] { update(); });
    listen(customOverwriteDateProvider(profileId()), [this] { update(); });
    listen(clashConfigProvider(profileId()), [this] { update(); });
    new GuardedPopScope(this, [this] { return leave(); });
    update();
}

Task<bool> MemberPageModel::leave() {
    // What was shown as done is done, however soon the user leaves.
    for (const QString& section : mapped(m_marked, &std::pair<QString, QStringList>::first)) {
        // `applyMarked` erases the section from `m_marked`, which is why the loop runs over a
        // separate list of the section names.
        container().read(debouncerProvider).cancel(debounceKey(section));
        applyMarked(section);
    }
    co_return true;
}

ProxyGroup MemberPageModel::group() const {
    return container().read(proxyGroupProvider);
}

// Works on a copy and stores it only if it differs, so a change without effect wakes no listener.
void MemberPageModel::edit(const std::function<void(ProxyGroup&)>& change) {
    ProxyGroup edited = group();
    change(edited);
    if (edited != group()) {
        container().set(proxyGroupProvider, edited);
    }
}

// A list that the group does not have reads as empty.
QStringList MemberPageModel::members() const {
    const ProxyGroup edited = group();
    return (m_forProviders ? edited.use : edited.proxies).value_or(QStringList());
}

// Always leaves a list in place: taking out the last member stores an empty list, not an absent
// one.
void MemberPageModel::setMembers(ProxyGroup& group, QStringList names) const {
    (m_forProviders ? group.use : group.proxies) = std::move(names);
}

Id MemberPageModel::profileId() const {
    return container().read(profileIdScope);
}

QStringList MemberPageModel::marked(const QString& section) const {
    const auto found = std::ranges::find(m_marked, section, &std::pair<QString, QStringList>::first);
    return found != m_marked.end() ? found->second : QStringList();
}

bool MemberPageModel::isMarked(const QString& name) const {
    return std::ranges::any_of(m_marked, [&](const auto& part) { return part.second.contains(name); });
}

// Names are kept per section in the order of marking, which is the order in which the picker later
// adds them. A second tap on a marked name does nothing, not even to the timer.
void MemberPageModel::mark(const QString& name) {
    if (isMarked(name)) {
        return;
    }
    const QString section = sectionOf(name);
    const auto found = std::ranges::find(m_marked, section, &std::pair<QString, QStringList>::first);
    if (found != m_marked.end()) {
        found->second.append(name);
    } else {
        m_marked.append({section, {name}});
    }
    update();
    rowExited(name);
}

// Starts the wait for the whole section, not for the one row, so names marked in quick succession
// are applied together.
void MemberPageModel::rowExited(const QString& name) {
    const QString section = sectionOf(name);
    container()
        .read(debouncerProvider)
        .debounce(
            debounceKey(section),
            [alive = QPointer(this), section] {
                // The debouncer belongs to the container and can call after the model has gone.
                if (alive) {
                    alive->applyMarked(section);
                }
            },
            quietTime());
}

void MemberPageModel::applyMarked(const QString& section) {
    const auto found = std::ranges::find(m_marked, section, &std::pair<QString, QStringList>::first);
    if (found != m_marked.end()) {
        const QStringList names = found->second;
        // Erased before `apply`, because storing the group can call `update` at once, and the rows
        // built then must no longer count these names as marked. The copy above keeps the names
        // alive past the erasure.
        m_marked.erase(found);
        apply(names);
        // Needed even after `apply`: if the group did not change, `edit` stored nothing and no
        // listener has renewed the rows.
        update();
    }
}

// The callback fills in what differs between kinds of members; key, mark and position are set here
// and override whatever it gave.
QList<MemberRow> MemberPageModel::rowsOf(const QStringList& names,
                                         const std::function<MemberRow(const QString&)>& row) const {
    const QList<RowPosition> positions =
        visibleItemPositions(names, [this](const QString& name) { return isMarked(name); });
    QList<MemberRow> rows;
    for (qsizetype index = 0; index < names.size(); ++index) {
        MemberRow made = row(names[index]);
        made.key = names[index];
        made.isMarked = isMarked(names[index]);
        made.position = static_cast<int>(positions[index]);
        rows.append(made);
    }
    return rows;
}

bool GroupMembersModel::includesAll() const {
    const ProxyGroup edited = group();
    return (m_forProviders ? edited.includeAllProviders : edited.includeAllProxies).value_or(false);
}

void GroupMembersModel::start() {
    MemberPageModel::start();
    watch(proxyGroupProvider);
}

void GroupMembersModel::update() {
    const Id profile = profileId();
    const QHash<QString, QString> types = clashConfigOf(container(), profile).proxyTypeMap;
    m_rows.setRows(rowsOf(members(), [&](const QString& name) {
        if (m_forProviders) {
            return MemberRow{.isValid = container().read(customOverwriteProxyProviderIsValidProvider(profile, name))};
        }
        const bool isBuiltIn = mapped(valuesOf<RuleTarget>(), nameOf<RuleTarget>).contains(name);
        // A built-in target has its own name in lower case as subtitle, unless the configuration
        // lists a type for it. Any other unknown name gets an empty one.
        const QString builtIn = isBuiltIn ? name.toLower() : QString();
        return MemberRow{.subtitle = types.value(name, builtIn),
                         .isValid = container().read(customOverwriteTargetIsValidProvider(profile, name))};
    }));
}

void GroupMembersModel::apply(const QStringList& marked) {
    edit([&](ProxyGroup& edited) {
        // Filters the members as they are now, not as they were when marked, so a move made in
        // between is kept.
        setMembers(edited, filtered(members(), [&](const QString& name) { return !marked.contains(name); }));
    });
}

void GroupMembersModel::toggleIncludesAll() {
    edit([&](ProxyGroup& edited) {
        std::optional<bool>& flag = m_forProviders ? edited.includeAllProviders : edited.includeAllProxies;
        // An absent flag counts as false, so the first toggle sets it to true.
        flag = !flag.value_or(false);
    });
}

void GroupMembersModel::move(int from, int to) {
    // Both indices count marked rows as well, since those are still members. An index out of range
    // or a move to the same place is ignored.
    const QStringList names = members();
    if (from != to && from >= 0 && to >= 0 && from < names.size() && to < names.size()) {
        edit([&](ProxyGroup& edited) { setMembers(edited, moveListItem(names, from, to)); });
    }
}

void GroupMembersModel::openPicker() {
    spawn(pushPage(
        this, {m_forProviders ? "Proxies/groups/AddProxyProvidersView.qml" : "Proxies/groups/AddProxiesView.qml"}));
}

void GroupMembersModel::explain(const QString& text) {
    spawn(showConfirmDialog(this, {.text = text, .offersCancel = false}));
}

QString GroupMembersModel::debounceKey(const QString& /*section*/) const {
    return m_forProviders ? "EditProxyProvidersViewState_handleRealRemove" : "EditProxiesViewState_handleRealRemove";
}

// Providers form a single section and need one key. The three sections of proxies get a key each,
// such as `AddProxiesViewState_handleRealAdd_groups`, so marking in one does not put off the
// others.
QString MemberPickerModel::debounceKey(const QString& section) const {
    return m_forProviders ? QString("AddProxyProvidersViewState_handleRealAdd")
                          : "AddProxiesViewState_handleRealAdd_" + section;
}

void MemberPickerModel::update() {
    const ProxyGroup edited = group();
    QStringList taken = members();
    // The group's own name counts as taken, so it is never offered as a member of itself.
    taken.append(edited.name);
    const auto isFree = [&](const QString& name) { return !taken.contains(name); };

    QList<CandidateRow> rows;
    m_sections.clear();
    const auto addSection = [&](const QString& section, const QString& title, const QStringList& names,
                                const QStringList& subtitles) {
        // Marked candidates stay in the list until they are applied; after that they are members,
        // and `isFree` leaves them out.
        const QStringList pending = marked(section);
        const QList<RowPosition> positions =
            visibleItemPositions(names, [&](const QString& name) { return pending.contains(name); });
        if (names.isEmpty()) {
            return;
        }
        // The prefix keeps the header's key apart from that of a candidate named like the title.
        rows.append({.key = "header:" + title, .name = title, .isHeader = true});
        for (qsizetype index = 0; index < names.size(); ++index) {
            m_sections.insert(names[index], section);
            // `value` gives an empty subtitle beyond the end of the list, which lets the providers
            // pass none.
            rows.append({.key = names[index],
                         .name = names[index],
                         .subtitle = subtitles.value(index),
                         .isMarked = pending.contains(names[index]),
                         .position = static_cast<int>(positions[index])});
        }
    };

    const Id profile = profileId();
    if (m_forProviders) {
        const QStringList providers = filtered(clashConfigOf(container(), profile).proxyProviders, isFree);
        addSection({}, messages::proxyProviders(), providers, {});
    } else {
        const CustomOverwriteDate offered = container().read(customOverwriteDateProvider(profile));
        const QStringList targets = filtered(mapped(valuesOf<RuleTarget>(), nameOf<RuleTarget>), isFree);
        const auto groups = filtered(offered.proxyGroups, [&](const ProxyGroup& other) { return isFree(other.name); });
        const auto proxies = filtered(offered.proxies, [&](const Proxy& proxy) { return isFree(proxy.name); });
        addSection("targets", messages::basicStrategy(), targets,
                   mapped(targets, [](const QString& target) { return target.toLower(); }));
        addSection("groups", messages::proxyGroup(), mapped(groups, &ProxyGroup::name),
                   mapped(groups, [](const ProxyGroup& other) { return wireForm(other.type); }));
        addSection("proxies", messages::proxies(), mapped(proxies, &Proxy::name), mapped(proxies, &Proxy::type));
    }
    m_candidates.setRows(rows);
}

void MemberPickerModel::apply(const QStringList& marked) {
    // New members go to the end, behind those that the group has by now.
    edit([&](ProxyGroup& edited) { setMembers(edited, members() + marked); });
}

} // namespace veltora
