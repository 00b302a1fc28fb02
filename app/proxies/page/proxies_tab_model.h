// The tab layout of the proxies page: a tab per group, the one on show kept as the profile's current group, and the
// grid of each group's nodes.
#pragma once

#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"
#include "ui_kit/theme/text_theme.h"

namespace veltora {

struct GroupTab {
    QString key;
    bool operator==(const GroupTab&) const = default;
};
BOOST_DESCRIBE_STRUCT(GroupTab, (), (key))

class ProxiesTabModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* tabs READ tabs CONSTANT)
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY tabsChanged)
    /// -1 without tabs.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    /// The stored one, which the tab on show need not be until the tabs change.
    Q_PROPERTY(QString currentGroupName READ currentGroupName NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(int cardType READ cardType NOTIFY changed)

public:
    KeyedListModel* tabs() { return &m_tabs; }
    QStringList groupNames() const { return m_names; }
    int currentIndex() const { return m_currentIndex; }
    QString currentGroupName() const;
    int columns() const;
    int cardType() const;

    /// The user has turned to that tab, by a press or by dragging the pages.
    Q_INVOKABLE void showTab(int index);
    /// Lists every group in a sheet, for a jump to one.
    Q_INVOKABLE void pickGroup();

signals:
    void tabsChanged();
    /// `animated` for a jump that the user asked for from afar, which the pages show moving.
    void currentIndexChanged(bool animated);

private:
    void start() override;
    void followTabs(const QStringList& names, const std::optional<QString>& current);
    void setCurrentIndex(int index, bool animated);
    /// Stores the group on show as the current one, once the frame that shows it is done.
    void scheduleCurrentGroupWriteBack(std::optional<int> index = std::nullopt);
    Task<> askForGroup();

    KeyedList<GroupTab> m_tabs;
    QStringList m_names;
    int m_currentIndex = -1;
};

struct NodeCardRow {
    QString key;
    QString type;
    bool operator==(const NodeCardRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(NodeCardRow, (), (key, type))

/// The nodes of one tab, as the search leaves them.
class ProxyGroupNodesModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupName MEMBER m_groupName NOTIFY groupNameChanged)
    Q_PROPERTY(veltora::KeyedListModel* nodes READ nodes CONSTANT)
    /// Where the grid of this group was left the last time that it was shown.
    Q_PROPERTY(double savedPosition READ savedPosition CONSTANT)

public:
    KeyedListModel* nodes() { return &m_nodes; }
    double savedPosition() const;

    /// Of the node in use among those shown; 0 when it is not among them.
    Q_INVOKABLE int selectedIndex() const;
    Q_INVOKABLE double cardHeight(const veltora::TextMetrics& metrics, int cardType) const;
    /// The scroll position from the grid's start that shows the row of the node in use.
    Q_INVOKABLE double selectedPosition(const veltora::TextMetrics& metrics, int cardType, int columns) const;
    Q_INVOKABLE void savePosition(double position);

signals:
    void groupNameChanged();

private:
    void start() override;
    void updateNodes();
    QString positionKey() const;

    QString m_groupName;
    KeyedList<NodeCardRow> m_nodes;
};

} // namespace veltora
