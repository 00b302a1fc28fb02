// The node selection: which group is shown, and which of its members. Nothing of this outlives the dialog.
#pragma once

#include "proxies/nodes/node_filter.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// Only the name: the rest is the business of the `NodeModel` of a tile in view.
struct NodeRow {
    QString key;
    bool operator==(const NodeRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(NodeRow, (), (key))

class NodeSelectionModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList groupNames MEMBER m_groupNames NOTIFY groupNamesChanged)
    Q_PROPERTY(bool hasGroup READ hasGroup NOTIFY changed)
    /// These are of the group on show.
    Q_PROPERTY(QString groupName READ groupName NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY changed)
    Q_PROPERTY(veltora::KeyedListModel* nodes READ nodes CONSTANT)

    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY changed)
    Q_PROPERTY(bool hidesUnavailable READ hidesUnavailable WRITE setHidesUnavailable NOTIFY changed)
    Q_PROPERTY(bool isTesting MEMBER m_isTesting NOTIFY changed)

public:
    /// `NodeSortOrder` for QML.
    enum SortOrder { DefaultOrder, ByLatency, ByName };
    Q_ENUM(SortOrder)

    bool hasGroup() const { return !m_groupNames.isEmpty(); }
    QString groupName() const { return m_group.name; }
    QString description() const;
    int memberCount() const { return static_cast<int>(m_group.all.size()); }
    KeyedListModel* nodes() { return &m_nodes; }

    QString query() const { return m_filter.query; }
    void setQuery(const QString& query);
    SortOrder sortOrder() const { return static_cast<SortOrder>(m_filter.order); }
    void setSortOrder(SortOrder order);
    bool hidesUnavailable() const { return m_filter.hidesUnavailable; }
    void setHidesUnavailable(bool hides);

    /// Clears the search, but keeps the order and the filter.
    Q_INVOKABLE void selectGroupOnPage(const QString& name);
    Q_INVOKABLE void pickGroupFromSheet();
    Q_INVOKABLE void runPageDelayTest();

signals:
    void groupNamesChanged();
    /// The user has picked a group whose chip may be out of view.
    void groupPicked(int index);
    /// The user has asked for other nodes or another order, which are to be seen from their start.
    void listReplaced();

private:
    void start() override;
    void updateGroup();
    void updateNodes();
    void setFilter(const NodeFilter& filter);
    NodeLatencies latencies() const;
    Task<> askForGroup();
    Task<> testDelays();

    QStringList m_groupNames;
    /// Kept while no group has this name, so that the group is shown again when it returns.
    std::optional<QString> m_chosenGroupName;
    Group m_group;
    NodeFilter m_filter;
    KeyedList<NodeRow> m_nodes;
    bool m_isTesting = false;
};

} // namespace veltora
