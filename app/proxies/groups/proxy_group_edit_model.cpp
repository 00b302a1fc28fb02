/*
 * Edits a working copy of one proxy group, held in proxyGroupProvider, and hands it to the
 * profile's list only when it is saved. The form reads values() and sends changes back by field
 * name; tables of member pointers turn those names into fields of ProxyGroup. Changes go through
 * edit(), which sets the provider only if something differs. start() keeps the group as it was, so
 * that the leave guard can tell whether there is anything to save. Saving and deleting both act on
 * the list of program() rather than on the sheet's own container.
 */
#include "proxies/groups/proxy_group_edit_model.h"

#include "l10n/messages.h"
#include "proxies/groups/proxy_group_list.h"
#include "state/profiles/custom_overwrite.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/guarded_pop_scope.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

using Text = std::optional<QString> ProxyGroup::*;
using Flag = std::optional<bool> ProxyGroup::*;
using Number = std::optional<qint64> ProxyGroup::*;

// A name in these tables is both the key in values() and the name that setText() or toggle()
// accepts, so a new optional field of one of these kinds needs only an entry here.
const QList<std::pair<QString, Text>> textFields{{"url", &ProxyGroup::url},
                                                 {"filter", &ProxyGroup::filter},
                                                 {"excludeFilter", &ProxyGroup::excludeFilter},
                                                 {"excludeType", &ProxyGroup::excludeType},
                                                 {"expectedStatus", &ProxyGroup::expectedStatus}};
const QList<std::pair<QString, Flag>> flagFields{
    {"hidden", &ProxyGroup::hidden}, {"disableUDP", &ProxyGroup::disableUDP}, {"lazy", &ProxyGroup::lazy}};
const QList<std::pair<QString, Number>> numberFields{{"interval", &ProxyGroup::interval},
                                                     {"maxFailedTimes", &ProxyGroup::maxFailedTimes}};

// An unknown name gives nullopt, on which setText() tries its next table and toggle() does
// nothing.
template <class Field>
std::optional<Field> fieldNamed(const QList<std::pair<QString, Field>>& fields, const QString& name) {
    const auto found = std::ranges::find(fields, name, &std::pair<QString, Field>::first);
    return found != fields.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

void ProxyGroupEditModel::start() {
    watch(proxyGroupProvider);
    watch(customOverwriteDateProvider(profileId()));
    // Must be taken before any edit: mayLeave() compares with it, and confirmRemove() takes the
    // stored name from it.
    m_initial = group();
    new GuardedPopScope(this, [this] { return mayLeave(); });
}

ProxyGroup ProxyGroupEditModel::group() const {
    return container().read(proxyGroupProvider);
}

Id ProxyGroupEditModel::profileId() const {
    return container().read(profileIdScope);
}

// The change works on a copy, and the provider is left alone when the copy comes out equal, as
// when the same text is set again.
void ProxyGroupEditModel::edit(const std::function<void(ProxyGroup&)>& change) {
    ProxyGroup edited = group();
    change(edited);
    if (edited != group()) {
        container().set(proxyGroupProvider, edited);
    }
}

QVariantMap ProxyGroupEditModel::values() const {
    const ProxyGroup edited = group();
    QVariantMap values{{"name", edited.name}, {"icon", edited.icon.value_or(QString())}};
    for (const auto& [name, field] : textFields) {
        values.insert(name, (edited.*field).value_or(QString()));
    }
    for (const auto& [name, field] : flagFields) {
        values.insert(name, (edited.*field).value_or(false));
    }
    for (const auto& [name, field] : numberFields) {
        // The test is for presence, not for the value: a stored 0 shows as "0", an absent number
        // as an empty text.
        values.insert(name, edited.*field ? QString::number(*(edited.*field)) : QString());
    }
    return values;
}

QStringList ProxyGroupEditModel::typeNames() const {
    return mapped(valuesOf<GroupType>(), nameOf<GroupType>);
}

int ProxyGroupEditModel::typeIndex() const {
    // Both this index and typeNames() follow the order of valuesOf<GroupType>(), and setType()
    // takes the same index back.
    return static_cast<int>(valuesOf<GroupType>().indexOf(group().type));
}

ProxyGroupEditModel::MemberStatus ProxyGroupEditModel::proxiesStatus() const {
    const ProxyGroup edited = group();
    // An invalid member outranks the include-all switch: a group that includes all proxies but
    // also lists an invalid one is Abnormal, not IncludesAll.
    if (!container().read(customOverwriteProxiesIsValidProvider(profileId(), edited.proxies.value_or(QStringList())))) {
        return Abnormal;
    }
    return edited.includeAllProxies.value_or(false) ? IncludesAll : Counted;
}

ProxyGroupEditModel::MemberStatus ProxyGroupEditModel::providersStatus() const {
    const ProxyGroup edited = group();
    if (!container().read(customOverwriteUseIsValidProvider(profileId(), edited.use.value_or(QStringList())))) {
        return Abnormal;
    }
    return edited.includeAllProviders.value_or(false) ? IncludesAll : Counted;
}

void ProxyGroupEditModel::setText(const QString& field, const QString& text) {
    if (field == "name") {
        edit([&](ProxyGroup& edited) { edited.name = text; });
    } else if (const auto textField = fieldNamed(textFields, field)) {
        // A cleared text stays an empty text: the user has said something.
        edit([&](ProxyGroup& edited) { edited.*(*textField) = text; });
    } else if (const auto numberField = fieldNamed(numberFields, field)) {
        bool isNumber = false;
        const qint64 number = text.toLongLong(&isNumber);
        // The conversion alone would let a sign through, so each character must be a digit too:
        // "300" is stored as 300, while "-5", "+5" and a number too large for qint64 leave the
        // group unchanged. An empty text fails the conversion but is let in here, to clear the
        // field.
        if (text.isEmpty() ||
            (isNumber && std::ranges::all_of(text, [](QChar character) { return character.isDigit(); }))) {
            edit([&](ProxyGroup& edited) {
                // Unlike a cleared text, a cleared number becomes absent, so no 0 is stored for
                // it.
                edited.*(*numberField) = text.isEmpty() ? std::nullopt : std::optional(number);
            });
        }
    }
}

void ProxyGroupEditModel::toggle(const QString& field) {
    if (const auto flagField = fieldNamed(flagFields, field)) {
        // An absent flag counts as false, so the first toggle gives true and the second gives
        // false; toggling does not bring back the absent state.
        edit([&](ProxyGroup& edited) { edited.*(*flagField) = !(edited.*(*flagField)).value_or(false); });
    }
}

void ProxyGroupEditModel::setType(int index) {
    // An index outside the list, such as -1 for no selection, is ignored, since QList's operator[]
    // requires a valid one.
    if (index >= 0 && index < valuesOf<GroupType>().size()) {
        edit([&](ProxyGroup& edited) { edited.type = valuesOf<GroupType>()[index]; });
    }
}

void ProxyGroupEditModel::openProxies() {
    spawn(pushPage(this, {"Proxies/groups/EditProxiesView.qml"}));
}

void ProxyGroupEditModel::openProviders() {
    spawn(pushPage(this, {"Proxies/groups/EditProxyProvidersView.qml"}));
}

void ProxyGroupEditModel::openIcon() {
    run(pickIcon());
}

Task<> ProxyGroupEditModel::pickIcon() {
    const QVariant picked =
        co_await pushPage(this, {"Proxies/groups/GroupIconPicker.qml", {{"initialIcon", group().icon.value_or("")}}});
    // An invalid QVariant means that the picker closed without a result, and the icon stays. An
    // empty string is still a valid QVariant, so handing back an emptied text does clear the icon.
    if (picked.isValid()) {
        edit([&](ProxyGroup& edited) { edited.icon = picked.toString(); });
    }
}

void ProxyGroupEditModel::explain(const QString& text) {
    spawn(showConfirmDialog(this, {.text = text}));
}

void ProxyGroupEditModel::save() {
    run(saveAndClose());
}

Task<> ProxyGroupEditModel::saveAndClose() {
    // A refused save leaves the sheet open with the edits in it, so that the name can be
    // corrected.
    if (co_await saveEditedProxyGroup()) {
        closeSheetWithResult(this);
    }
}

Task<bool> ProxyGroupEditModel::saveEditedProxyGroup() {
    // This is a copy: the id given below goes into the list, while proxyGroupProvider keeps the
    // group as edited.
    ProxyGroup edited = group();
    const auto refuse = [this](QString text) { return showConfirmDialog(this, {.text = text, .offersCancel = false}); };
    if (edited.name.isEmpty()) {
        co_await refuse(messages::proxyGroupNameEmpty());
        co_return false;
    }
    // The id must be set before putProxyGroup(), which looks it up in the list to tell a new group
    // from a replaced one. A group that has an id keeps it.
    if (edited.id == ProxyGroup::unsavedId) {
        edited.id = nextSnowflakeId();
    }
    // The program's list, since the write outlives the sheet.
    if (!putProxyGroup(program(), profileId(), edited)) {
        co_await refuse(messages::proxyGroupNameDuplicate());
        co_return false;
    }
    co_return true;
}

void ProxyGroupEditModel::remove() {
    run(confirmRemove());
}

Task<> ProxyGroupEditModel::confirmRemove() {
    if (co_await showConfirmDialog(this, {.text = messages::confirmDeleteProxyGroup()}) == true) {
        // By the name it is stored under, whatever the form holds now.
        deleteProxyGroup(program(), profileId(), m_initial.name);
        closeSheetWithResult(this);
    }
}

// An unchanged group leaves without a question. After a yes the sheet may go only if the save
// succeeds, so an empty or taken name holds it open; after any other answer it goes and nothing is
// stored.
Task<bool> ProxyGroupEditModel::mayLeave() {
    if (group() == m_initial) {
        co_return true;
    }
    if (co_await showConfirmDialog(this, {.text = messages::dataChangedSave()}) == true) {
        co_return co_await saveEditedProxyGroup();
    }
    co_return true;
}

} // namespace veltora
