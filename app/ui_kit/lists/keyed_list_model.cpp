#include "ui_kit/lists/keyed_list_model.h"

namespace veltora {
namespace {

/// A key that occurs again is numbered, so that rows from outside cannot confuse the comparison.
QSet<QString> makeKeysUnique(auto& entries) {
    QSet<QString> keys;
    keys.reserve(entries.size());
    QHash<QString, int> repeats;
    for (auto& entry : entries) {
        while (keys.contains(entry.key)) {
            entry.key += '\n' + QString::number(++repeats[entry.key]);
        }
        keys.insert(entry.key);
    }
    return keys;
}

} // namespace

KeyedListModel::KeyedListModel(QList<Field> fields, bool (*areEqual)(const void*, const void*))
    : m_fields(std::move(fields)), m_areEqual(areEqual) {}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    const int field = role - Qt::UserRole;
    const bool exists = index.isValid() && index.row() < m_entries.size() && field >= 0 && field < m_fields.size();
    return exists ? m_fields[field].read(m_entries[index.row()].row) : QVariant();
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int field = 0; field < m_fields.size(); ++field) {
        names.insert(Qt::UserRole + field, m_fields[field].name);
    }
    return names;
}

void KeyedListModel::setEntries(QList<Entry> entries) {
    const qsizetype previousCount = m_entries.size();
    removeAllBut(makeKeysUnique(entries));

    const QStringList remaining = mapped(m_entries, &Entry::key);
    const QSet<QString> knownKeys(remaining.begin(), remaining.end());
    reorder(filtered(entries, [&](const Entry& entry) { return knownKeys.contains(entry.key); }));
    insertAndUpdate(entries, knownKeys);

    if (m_entries.size() != previousCount) {
        emit countChanged();
    }
}

void KeyedListModel::removeAllBut(const QSet<QString>& keys) {
    for (int last = rowCount() - 1; last >= 0; --last) {
        int first = last + 1;
        while (first > 0 && !keys.contains(m_entries.at(first - 1).key)) {
            --first;
        }
        if (first <= last) {
            beginRemoveRows({}, first, last);
            m_entries.remove(first, last - first + 1);
            endRemoveRows();
            last = first;
        }
    }
}

void KeyedListModel::reorder(const QList<Entry>& order) {
    const auto isSame = [&](int shown, int wanted) { return m_entries.at(shown).key == order[wanted].key; };
    int first = 0;
    int last = rowCount() - 1;
    while (first <= last && isSame(first, first)) {
        ++first;
    }
    while (first <= last && isSame(last, last)) {
        --last;
    }
    if (first > last) {
        return;
    }

    // One row that has moved takes its delegate along.
    const auto between = std::views::iota(first, last);
    const bool movedDown = std::ranges::all_of(between, [&](int row) { return isSame(row + 1, row); });
    const bool movedUp = std::ranges::all_of(between, [&](int row) { return isSame(row, row + 1); });
    if (movedDown || movedUp) {
        const auto [from, to] = movedDown ? std::pair(first, last) : std::pair(last, first);
        beginMoveRows({}, from, from, {}, movedDown ? to + 1 : to);
        m_entries.move(from, to);
        endMoveRows();
        return;
    }

    // After a new sort the delegates stay where they are and show other rows.
    std::copy(order.begin() + first, order.begin() + last + 1, m_entries.begin() + first);
    emit dataChanged(index(first), index(last));
}

void KeyedListModel::insertAndUpdate(const QList<Entry>& entries, const QSet<QString>& knownKeys) {
    // Walks in runs of new rows and of known ones, so that each run costs one notification at most.
    for (int first = 0, end = 0; first < entries.size(); first = end) {
        const bool isKnown = knownKeys.contains(entries[first].key);
        int firstChanged = -1;
        int lastChanged = -1;
        for (; end < entries.size() && knownKeys.contains(entries[end].key) == isKnown; ++end) {
            if (isKnown && !m_areEqual(std::exchange(m_entries[end].row, entries[end].row), entries[end].row)) {
                firstChanged = firstChanged < 0 ? end : firstChanged;
                lastChanged = end;
            }
        }
        if (!isKnown) {
            beginInsertRows({}, first, end - 1);
            m_entries.insert(first, end - first, {});
            std::copy(entries.begin() + first, entries.begin() + end, m_entries.begin() + first);
            endInsertRows();
        } else if (firstChanged >= 0) {
            emit dataChanged(index(firstChanged), index(lastChanged));
        }
    }
}

} // namespace veltora
