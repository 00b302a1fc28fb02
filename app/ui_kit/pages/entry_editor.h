// The model of `ListInputPage` and `MapInputPage`: entries that can be added, edited, moved, selected and deleted.
#pragma once

#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

using TextMap = OrderedMap<QString, QString>;

/// A map as `MapInputPage` takes and returns it: a list of [key, value] pairs, since QML's own maps lose the order.
QVariantList toEntryList(const TextMap& map);
TextMap fromEntryList(const QVariantList& entries);

struct EntryRow {
    /// The element of a list, or the key of a map.
    QString key;
    QString value;
    bool isSelected = false;
    bool operator==(const EntryRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(EntryRow, (), (key, value, isSelected))

class EntryEditor : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isMap MEMBER m_isMap NOTIFY changed)
    /// Texts, or pairs for a map.
    Q_PROPERTY(QVariantList initialEntries MEMBER m_initialEntries NOTIFY changed)
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY changed)
    Q_PROPERTY(bool isChanged READ isChanged NOTIFY changed)

public:
    KeyedListModel* rows() { return &m_rows; }
    bool isSelecting() const;
    bool isChanged() const;

    /// `index` is that of the entry being edited, or -1 for a new one.
    Q_INVOKABLE QString keyError(int index, const QString& key) const;
    Q_INVOKABLE QString valueError(const QString& value) const;
    Q_INVOKABLE void put(int index, const QString& key, const QString& value);

    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void toggleSelected(int index);
    /// Clears the selection when everything is selected already.
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void reset();
    /// Clears the selection or, without one, closes the page with the entries.
    Q_INVOKABLE void leave();

private:
    void start() override;
    Task<> confirmReset();
    /// As the page hands them back: texts, or pairs for a map.
    QVariantList entries() const;
    QList<EntryRow> rowsWithSelection(bool isSelected) const;
    void setRows(QList<EntryRow> rows);

    bool m_isMap = false;
    QVariantList m_initialEntries;
    QList<EntryRow> m_initialRows;
    KeyedList<EntryRow> m_rows;
};

} // namespace veltora
