// The one list model: it takes a whole new list of records and updates only the rows that differ, so that a view keeps
// its place, its focus and its delegates.
//
//     struct NodeRow { QString key; QString name; int delay = 0; bool operator==(const NodeRow&) const = default; };
//     BOOST_DESCRIBE_STRUCT(NodeRow, (), (key, name, delay))
//     KeyedList<NodeRow> m_nodes;   // Q_PROPERTY(veltora::KeyedListModel* nodes ...)
//
// Each field is a role of its name; `key` identifies the row. An `Id` reaches QML as text.
#pragma once

#include "base/ids.h"
#include "base/record.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

/// The untyped half, which QML sees.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists come from a model")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    struct Field {
        QByteArray name;
        QVariant (*read)(const void* row);
    };

    struct Entry {
        QString key;
        const void* row;
    };

    KeyedListModel(QList<Field> fields, bool (*areEqual)(const void*, const void*));

    /// The rows of the entries that are replaced must live until this returns.
    void setEntries(QList<Entry> entries);

private:
    void removeAllBut(const QSet<QString>& keys);
    void reorder(const QList<Entry>& order);
    void insertAndUpdate(const QList<Entry>& entries, const QSet<QString>& knownKeys);

    QList<Field> m_fields;
    bool (*m_areEqual)(const void*, const void*);
    QList<Entry> m_entries;
};

template <Record Row>
class KeyedList final : public KeyedListModel {
public:
    KeyedList()
        : KeyedListModel(fields(), [](const void* one, const void* other) { return typed(one) == typed(other); }) {}

    void setRows(QList<Row> rows) {
        const QList<Row> previous = std::exchange(m_rows, std::move(rows));
        setEntries(mapped(m_rows, [](const Row& row) { return Entry{toVariant(row.key).toString(), &row}; }));
    }

    const QList<Row>& rows() const { return m_rows; }

private:
    static const Row& typed(const void* row) { return *static_cast<const Row*>(row); }

    template <class T>
    static QVariant toVariant(const T& value) {
        if constexpr (std::same_as<T, Id>) {
            return QString::number(value);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            return QVariant::fromValue(value);
        }
    }

    static QList<Field> fields() {
        QList<Field> all;
        boost::mp11::mp_for_each<FieldsOf<Row>>([&]<class Descriptor>(Descriptor) {
            all.append({Descriptor::name, [](const void* row) { return toVariant(typed(row).*Descriptor::pointer); }});
        });
        return all;
    }

    QList<Row> m_rows;
};

} // namespace veltora
