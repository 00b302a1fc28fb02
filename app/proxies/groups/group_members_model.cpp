#include "proxies/groups/group_members_model.h"

#include "base/ids.h"
#include "l10n/messages.h"
#include "state/page_state.h"
#include "state/profiles/custom_overwrite.h"
#include "state/services.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/guarded_pop_scope.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

// The places of `ListItem.ItemPosition`.
enum Position { atStart = 1, inMiddle = 2, atEnd = 3, alone = 4 };

/// Where each row stands among those that are not marked; a marked row is on its way out.
QList<int> positionsAmong(const QStringList& names, const QSet<QString>& marked) {
    const auto shown =
        static_cast<int>(std::ranges::count_if(names, [&](const QString& name) { return !marked.contains(name); }));
    QList<int> positions;
    int rank = 0;
    for (const QString& name : names) {
        if (marked.contains(name)) {
            positions.append(inMiddle);
            continue;
        }
        positions.append(shown == 1 ? alone : rank == shown - 1 ? atEnd : rank == 0 ? atStart : inMiddle);
        ++rank;
    }
    return positions;
}

ClashConfig clashConfigOf(Container& container, Id profileId) {
    return container.read(clashConfigProvider(profileId)).data.value_or(ClashConfig());
}

} // namespace

void MemberPageModel::start() {
    m_markKey = timeRandomId();
    listen(itemsProvider(m_markKey), [this] { update(); });
    listen(proxyGroupProvider, [this] { update(); });
    listen(customOverwriteDateProvider(profileId()), [this] { update(); });
    listen(clashConfigProvider(profileId()), [this] { update(); });
    new GuardedPopScope(this, [this] { return leave(); });
    update();
}

Task<bool> MemberPageModel::leave() {
    // What was shown as done is done, however soon the user leaves.
    container().read(debouncerProvider).cancel(debounceKey());
    applyMarked();
    co_return true;
}

ProxyGroup MemberPageModel::group() const {
    return container().read(proxyGroupProvider);
}

void MemberPageModel::edit(const std::function<void(ProxyGroup&)>& change) {
    ProxyGroup edited = group();
    change(edited);
    if (edited != group()) {
        container().set(proxyGroupProvider, edited);
    }
}

QStringList MemberPageModel::members() const {
    const ProxyGroup edited = group();
    return (m_forProviders ? edited.use : edited.proxies).value_or(QStringList());
}

void MemberPageModel::setMembers(ProxyGroup& group, QStringList names) const {
    (m_forProviders ? group.use : group.proxies) = std::move(names);
}

Id MemberPageModel::profileId() const {
    return container().read(profileIdScope);
}

QString MemberPageModel::debounceKey() const {
    return QString(metaObject()->className()) + (m_forProviders ? "_providers" : "_proxies");
}

QSet<QString> MemberPageModel::marked() const {
    return m_markKey.isEmpty() ? QSet<QString>() : container().read(itemsProvider(m_markKey));
}

void MemberPageModel::mark(const QString& name) {
    if (!marked().contains(name)) {
        m_markOrder.append(name);
        container().update(itemsProvider(m_markKey), [&](QSet<QString>& names) { names.insert(name); });
        rowExited();
    }
}

void MemberPageModel::rowExited() {
    container()
        .read(debouncerProvider)
        .debounce(
            debounceKey(),
            [alive = QPointer(this)] {
                if (alive) {
                    alive->applyMarked();
                }
            },
            quietTime());
}

void MemberPageModel::applyMarked() {
    const QSet<QString> names = marked();
    if (!names.isEmpty()) {
        // The group first, so that no frame shows a marked row back in place.
        apply(names);
        m_markOrder.clear();
        container().set(itemsProvider(m_markKey), QSet<QString>());
    }
}

QList<MemberRow> MemberPageModel::rowsOf(const QStringList& names,
                                         const std::function<MemberRow(const QString&)>& row) const {
    const QSet<QString> marks = marked();
    const QList<int> positions = positionsAmong(names, marks);
    QList<MemberRow> rows;
    for (qsizetype index = 0; index < names.size(); ++index) {
        MemberRow made = row(names[index]);
        made.key = names[index];
        made.isMarked = marks.contains(names[index]);
        made.position = positions[index];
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
        const QString builtIn = isBuiltIn ? name.toLower() : QString();
        return MemberRow{.subtitle = types.value(name, builtIn),
                         .isValid = container().read(customOverwriteTargetIsValidProvider(profile, name))};
    }));
}

void GroupMembersModel::apply(const QSet<QString>& marked) {
    edit([&](ProxyGroup& edited) {
        setMembers(edited, filtered(members(), [&](const QString& name) { return !marked.contains(name); }));
    });
}

void GroupMembersModel::toggleIncludesAll() {
    edit([&](ProxyGroup& edited) {
        std::optional<bool>& flag = m_forProviders ? edited.includeAllProviders : edited.includeAllProxies;
        flag = !flag.value_or(false);
    });
}

void GroupMembersModel::move(int from, int to) {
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

void MemberPickerModel::update() {
    const ProxyGroup edited = group();
    QStringList taken = members();
    taken.append(edited.name);
    const auto isFree = [&](const QString& name) { return !taken.contains(name); };

    const QSet<QString> marks = marked();
    QList<CandidateRow> rows;
    const auto addSection = [&](const QString& title, const QStringList& names, const QStringList& subtitles) {
        const QList<int> positions = positionsAmong(names, marks);
        if (names.isEmpty()) {
            return;
        }
        rows.append({.key = "header:" + title, .name = title, .isHeader = true});
        for (qsizetype index = 0; index < names.size(); ++index) {
            rows.append({.key = names[index],
                         .name = names[index],
                         .subtitle = subtitles.value(index),
                         .isMarked = marks.contains(names[index]),
                         .position = positions[index]});
        }
    };

    const Id profile = profileId();
    if (m_forProviders) {
        const QStringList providers = filtered(clashConfigOf(container(), profile).proxyProviders, isFree);
        addSection(messages::proxyProviders(), providers, {});
    } else {
        const CustomOverwriteDate offered = container().read(customOverwriteDateProvider(profile));
        const QStringList targets = filtered(mapped(valuesOf<RuleTarget>(), nameOf<RuleTarget>), isFree);
        const auto groups = filtered(offered.proxyGroups, [&](const ProxyGroup& other) { return isFree(other.name); });
        const auto proxies = filtered(offered.proxies, [&](const Proxy& proxy) { return isFree(proxy.name); });
        addSection(messages::basicStrategy(), targets,
                   mapped(targets, [](const QString& target) { return target.toLower(); }));
        addSection(messages::proxyGroup(), mapped(groups, &ProxyGroup::name),
                   mapped(groups, [](const ProxyGroup& other) { return wireForm(other.type); }));
        addSection(messages::proxies(), mapped(proxies, &Proxy::name), mapped(proxies, &Proxy::type));
    }
    m_candidates.setRows(rows);
}

void MemberPickerModel::apply(const QSet<QString>& marked) {
    // The new members join in the order in which they were tapped.
    const QStringList joining = filtered(m_markOrder, [&](const QString& name) { return marked.contains(name); });
    edit([&](ProxyGroup& edited) { setMembers(edited, members() + joining); });
}

} // namespace veltora
