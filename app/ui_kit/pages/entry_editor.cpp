/*
 * Edits a copy of the initial entries as rows and closes the page with the result. Lists and maps
 * share one row type: an element of a list sits in `key` and leaves `value` empty. Each edit
 * builds a new list and passes it to `setRows()`, whose signal makes QML read `isSelecting` and
 * `isChanged` again. `start()` must come first, as it sets the rows that `isChanged()` and
 * `reset()` go back to.
 */
#include "ui_kit/pages/entry_editor.h"

#include "l10n/messages.h"
#include "state/layout.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/window_user_interface.h"

namespace veltora {

QVariantList toEntryList(const TextMap& map) {
    return mapped(map, [](const auto& entry) { return QVariant(QStringList{entry.first, entry.second}); });
}

TextMap fromEntryList(const QVariantList& entries) {
    TextMap map;
    for (const QStringList& pair : mapped(entries, &QVariant::toStringList)) {
        map.insert(pair.value(0), pair.value(1));
    }
    return map;
}

void EntryEditor::start() {
    m_initialRows = mapped(m_initialEntries, [](const QVariant& entry) {
        // A plain text becomes a list of one: "a" gives key "a" and an empty value, while ["a",
        // "1"] gives both.
        const QStringList parts = entry.toStringList();
        return EntryRow{.key = parts.value(0), .value = parts.value(1)};
    });
    setRows(m_initialRows);

    container().set(backBlockProvider, true);
    keep(Subscription([&container = container()] { container.set(backBlockProvider, false); }));
    // Unlike `leave()`, this closes the page even while rows are selected.
    keep(KitEngine::of(this).userInterface().onHandBackEdits([this] { closeRoute(this, entries()); }));
}

bool EntryEditor::isSelecting() const {
    return std::ranges::any_of(m_rows.rows(), &EntryRow::isSelected);
}

bool EntryEditor::isChanged() const {
    // Rows compare with their selection, so it is cleared on a copy first. Order counts too: a
    // moved row is a change.
    return rowsWithSelection(false) != m_initialRows;
}

QString EntryEditor::keyError(int index, const QString& key) const {
    const QString label = m_isMap ? messages::key() : messages::value();
    if (key.isEmpty()) {
        return messages::emptyTip(label);
    }
    // For a new entry, index -1 yields an empty row, which never equals the key, as that is not
    // empty here. With keys a and b, editing a may keep "a" but not take "b".
    const bool isUnchanged = m_rows.rows().value(index).key == key;
    return !isUnchanged && findBy(m_rows.rows(), &EntryRow::key, key) ? messages::existsTip(label) : QString();
}

QString EntryEditor::valueError(const QString& value) const {
    return m_isMap && value.isEmpty() ? messages::emptyTip(messages::value()) : QString();
}

void EntryEditor::put(int index, const QString& key, const QString& value) {
    QList<EntryRow> rows = m_rows.rows();
    (index < 0 ? rows.emplaceBack() : rows[index]) = {.key = key, .value = value};
    setRows(rows);
}

void EntryEditor::move(int from, int to) {
    setRows(moveListItem(m_rows.rows(), from, to));
}

void EntryEditor::toggleSelected(int index) {
    QList<EntryRow> rows = m_rows.rows();
    rows[index].isSelected = !rows[index].isSelected;
    setRows(rows);
}

void EntryEditor::selectAll() {
    // With two of three rows selected this selects all three; a second call clears them.
    setRows(rowsWithSelection(!std::ranges::all_of(m_rows.rows(), &EntryRow::isSelected)));
}

void EntryEditor::deleteSelected() {
    setRows(filtered(m_rows.rows(), [](const EntryRow& row) { return !row.isSelected; }));
}

void EntryEditor::reset() {
    run(confirmReset());
}

void EntryEditor::leave() {
    if (isSelecting()) {
        setRows(rowsWithSelection(false));
        return;
    }
    closeRoute(this, entries());
}

QVariantList EntryEditor::entries() const {
    return mapped(m_rows.rows(), [this](const EntryRow& row) {
        return m_isMap ? QVariant(QStringList{row.key, row.value}) : QVariant(row.key);
    });
}

Task<> EntryEditor::confirmReset() {
    if (co_await showConfirmDialog(this, {.text = messages::resetPageChangesTip()}) == true) {
        setRows(m_initialRows);
    }
}

QList<EntryRow> EntryEditor::rowsWithSelection(bool isSelected) const {
    return mapped(m_rows.rows(), [=](const EntryRow& row) { return EntryRow{row.key, row.value, isSelected}; });
}

void EntryEditor::setRows(QList<EntryRow> rows) {
    m_rows.setRows(std::move(rows));
    emit changed();
}

} // namespace veltora
