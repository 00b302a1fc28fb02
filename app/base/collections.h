// The small collections and list edits that records are built from. All are cheap to copy.
#pragma once

#include <QList>

#include <algorithm>
#include <optional>
#include <utility>

namespace veltora {

/// A set that remembers the order of insertion and ignores it when compared. Meant for a few members.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> members) : OrderedSet(QList<T>(members)) {}
    explicit OrderedSet(const QList<T>& members) {
        for (const T& member : members) {
            insert(member);
        }
    }

    void insert(const T& member) {
        if (!contains(member)) {
            m_members.append(member);
        }
    }
    bool remove(const T& member) { return m_members.removeOne(member); }
    bool contains(const T& member) const { return m_members.contains(member); }
    bool isEmpty() const { return m_members.isEmpty(); }
    qsizetype size() const { return m_members.size(); }
    const QList<T>& values() const { return m_members; }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    bool operator==(const OrderedSet& other) const { return std::ranges::is_permutation(m_members, other.m_members); }

private:
    QList<T> m_members;
};

/// A map that remembers the order of insertion and ignores it when compared. Meant for a few entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) {
            insert(key, value);
        }
    }

    /// An existing key keeps its place.
    void insert(const Key& key, Value value) {
        if (const auto index = indexOf(key); index < size()) {
            m_entries[index].second = std::move(value);
        } else {
            m_entries.emplaceBack(key, std::move(value));
        }
    }
    bool remove(const Key& key) {
        return m_entries.removeIf([&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    std::optional<Value> find(const Key& key) const {
        const auto index = indexOf(key);
        return index < size() ? std::optional(m_entries[index].second) : std::nullopt;
    }
    Value value(const Key& key) const { return find(key).value_or(Value{}); }
    bool contains(const Key& key) const { return indexOf(key) < size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const OrderedMap& other) const { return std::ranges::is_permutation(m_entries, other.m_entries); }

private:
    qsizetype indexOf(const Key& key) const { return std::ranges::find(m_entries, key, &Entry::first) - begin(); }

    QList<Entry> m_entries;
};

/// A list that drops its oldest items when it grows beyond its capacity; 0 means no limit.
template <class T>
class BoundedList {
public:
    explicit BoundedList(qsizetype capacity = 0, QList<T> items = {})
        : m_capacity(capacity), m_items(std::move(items)) {
        trim();
    }

    void add(T item) {
        m_items.append(std::move(item));
        trim();
    }
    /// Drops the oldest once for all of them.
    void add(const QList<T>& items) {
        m_items.append(items);
        trim();
    }
    void clear() { m_items.clear(); }

    qsizetype capacity() const { return m_capacity; }
    /// Oldest first.
    const QList<T>& items() const { return m_items; }

    bool operator==(const BoundedList&) const = default;

private:
    void trim() {
        if (m_capacity > 0 && m_items.size() > m_capacity) {
            m_items.remove(0, m_items.size() - m_capacity);
        }
    }

    qsizetype m_capacity;
    QList<T> m_items;
};

template <class Set>
void toggleMember(Set& set, const typename Set::value_type& member) {
    if (!set.remove(member)) {
        set.insert(member);
    }
}

/// `to` is counted in the list without the moved item.
template <class T>
QList<T> moveListItem(QList<T> list, qsizetype from, qsizetype to) {
    list.move(from, to);
    return list;
}

/// The item takes the place of the one with its `id`, or goes first when there is none.
template <class T>
QList<T> replaceOrPrepend(QList<T> list, T item) {
    if (const auto old = std::ranges::find(list, item.id, &T::id); old != list.end()) {
        *old = std::move(item);
    } else {
        list.prepend(std::move(item));
    }
    return list;
}

/// The first item whose `field` equals `value`: `findBy(profiles, &Profile::id, id)`.
template <class T, class Field, class Value>
std::optional<T> findBy(const QList<T>& list, Field T::* field, const Value& value) {
    const auto found = std::ranges::find_if(list, [&](const T& item) { return item.*field == value; });
    return found != list.end() ? std::optional(*found) : std::nullopt;
}

/// The list of what `function` (or a field) gives for each item.
auto mapped(const std::ranges::range auto& items, auto function) {
    QList<std::remove_cvref_t<decltype(std::invoke(function, *items.begin()))>> result;
    for (const auto& item : items) {
        result.append(std::invoke(function, item));
    }
    return result;
}

template <class T>
QList<T> filtered(QList<T> items, std::predicate<const T&> auto keep) {
    items.removeIf(std::not_fn(keep));
    return items;
}

} // namespace veltora
