/*
 * Edits the stored list of excluded SSIDs and asks for the permission to read the network's name.
 * The list and the selection both live in providers; the methods change those, and the listeners
 * set in `start` lead to `refresh`, which rebuilds the rows. No method marks rows by hand.
 * Selecting is no mode of its own: it lasts as long as the selection has an entry.
 */
#include "dashboard/settings/wifi/exclude_ssids_model.h"

#include "base/collections.h"
#include "l10n/messages.h"
#include "state/network_state.h"
#include "state/page_state.h"
#include "state/services.h"
#include "state/settings.h"
#include "ui_kit/dialogs/dialogs.h"

namespace veltora {
namespace {

constexpr int longestSsid = 32;

/// Not tied to the page, so that an answer that comes after it has closed is still kept.
Task<WifiSsidPermission> requestAndStorePermission(Container* container) {
    const WifiSsidPermission permission = co_await container->read(wifiSsidProvider).requestWifiPermission();
    container->set(locationPermissionsProvider, permission);
    co_return permission;
}

} // namespace

// Saving "c" for an edited "b" in [a, b, a] gives [a, c]: the repeat and the old name are dropped.
// Without `edited` no name is dropped but repeats. `text` itself is not compared with the list;
// the dialog's validator in `editSsid` has to refuse names that exist.
QStringList withSsidSaved(const QStringList& ssids, const std::optional<QString>& edited, const QString& text) {
    QStringList saved;
    for (const QString& ssid : ssids) {
        if (!saved.contains(ssid) && ssid != edited) {
            saved << ssid;
        }
    }
    return saved << text;
}

bool ExcludeSsidsModel::isSelecting() const {
    return !selection().isEmpty();
}

bool ExcludeSsidsModel::isAuthorized() const {
    return container().read(locationPermissionsProvider) == WifiSsidPermission::granted;
}

void ExcludeSsidsModel::toggleSelected(const QString& ssid) {
    QSet<QString> ssids = selection();
    // `remove` returns false if the name was not selected, which is the case for adding it.
    if (!ssids.remove(ssid)) {
        ssids.insert(ssid);
    }
    select(std::move(ssids));
}

void ExcludeSsidsModel::selectAll() {
    const QStringList all = container().read(excludeSSIDsProvider);
    const QSet<QString> everything(all.begin(), all.end());
    // Compared as sets, so neither the order nor a repeat in the list matters. With [a, b], a
    // selection of a grows to both, and the next call clears it.
    select(selection() == everything ? QSet<QString>() : everything);
}

void ExcludeSsidsModel::deleteSelected() {
    const QSet<QString> selected = selection();
    container().set(excludeSSIDsProvider, filtered(container().read(excludeSSIDsProvider),
                                                   [&](const QString& ssid) { return !selected.contains(ssid); }));
    // Without this the deleted names would stay selected, and `isSelecting` would remain true with
    // no row to show for it.
    select({});
}

void ExcludeSsidsModel::move(int from, int to) {
    container().set(excludeSSIDsProvider, moveListItem(container().read(excludeSSIDsProvider), from, to));
}

void ExcludeSsidsModel::start() {
    listen(excludeSSIDsProvider, [this] { refresh(); });
    listen(itemsProvider(m_selectionKey), [this] { refresh(); });
    watch(locationPermissionsProvider);
    // The rows start out empty, so they are filled once here without waiting for a change.
    refresh();
}

void ExcludeSsidsModel::refresh() {
    const QSet<QString> selected = selection();
    // `rows` is a constant property, so QML keeps the same model and sees changes through it. The
    // `changed` below is for `isSelecting` and `isAuthorized`.
    m_rows.setRows(mapped(container().read(excludeSSIDsProvider),
                          [&](const QString& ssid) { return SsidRow{ssid, selected.contains(ssid)}; }));
    emit changed();
}

QSet<QString> ExcludeSsidsModel::selection() const {
    return container().read(itemsProvider(m_selectionKey));
}

void ExcludeSsidsModel::select(QSet<QString> ssids) {
    container().set(itemsProvider(m_selectionKey), std::move(ssids));
}

Task<> ExcludeSsidsModel::editSsid(std::optional<QString> edited) {
    const QString label = "SSID";
    const auto text = co_await showTextInputDialog(
        this, {.title = edited ? messages::editSsid() : messages::addSsid(),
               .text = edited.value_or(QString()),
               .label = label,
               .validator =
                   [this, edited, label](const QString& text) {
                       if (text.isEmpty()) {
                           return messages::emptyTip(label);
                       }
                       // An empty result accepts the text. The entry's own name is let through, so
                       // confirming an unchanged edit is no error; any other name in the list is
                       // refused.
                       const bool exists = container().read(excludeSSIDsProvider).contains(text) && text != edited;
                       return exists ? messages::existsTip(label) : QString();
                   },
               .maximumLength = longestSsid});
    // Skipping an unchanged name also keeps its place, since `withSsidSaved` would move it to the
    // end. A dismissed dialog gives no text.
    if (text && text != edited) {
        // The list is read again after the dialog, so changes made in the meantime are kept.
        container().set(excludeSSIDsProvider, withSsidSaved(container().read(excludeSSIDsProvider), edited, *text));
    }
}

Task<> ExcludeSsidsModel::askForPermission() {
    using enum WifiSsidPermission;
    const WifiSsidPermission current = container().read(locationPermissionsProvider);
    if (current == granted) {
        co_return;
    }
    const QString title = messages::locationPermissionRequired();
    // For this state only the guide is shown and no request is made; the remaining states go on to
    // the request below.
    if (current == permanentlyDenied) {
        co_await showConfirmDialog(
            this, {.text = messages::locationPermissionGuide(), .title = title, .offersCancel = false});
        co_return;
    }
    // Past this, the page is still shown: a closed one would have ended the task.
    if (co_await requestAndStorePermission(&container()) != granted) {
        co_await showConfirmDialog(
            this, {.text = messages::locationPermissionDeniedMessage(), .title = title, .confirmText = messages::go()});
    }
}

} // namespace veltora
