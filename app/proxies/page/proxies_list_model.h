// The list layout of the proxies page: every group a header that folds its rows of node cards, with the header of the
// group being scrolled through pinned at the top.
//
// Positions here are in the list's own terms: 0 at its start, before the 16 of padding above the first header. The
// view estimates the place of rows that it has not made, so it asks these extents instead.
#pragma once

#include "state/proxies/proxies_view.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"
#include "ui_kit/theme/text_theme.h"

namespace veltora {

struct ProxiesListItem {
    QString key;
    /// `ProxiesListModel::ItemKind`.
    int kind = 0;
    QString groupName;
    /// The nodes of a row, with their types.
    QStringList nodes;
    QStringList types;
    double extent = 0;
    /// Of a header's group.
    bool unfolded = false;
    bool operator==(const ProxiesListItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxiesListItem, (), (key, kind, groupName, nodes, types, extent, unfolded))

class ProxiesListModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// Of the theme, which decides the heights of headers and cards.
    Q_PROPERTY(veltora::TextMetrics metrics READ metrics WRITE setMetrics NOTIFY layoutChanged)
    Q_PROPERTY(veltora::KeyedListModel* items READ items CONSTANT)
    Q_PROPERTY(int columns READ columns NOTIFY layoutChanged)
    Q_PROPERTY(int cardType READ cardType NOTIFY layoutChanged)
    Q_PROPERTY(double headerHeight READ headerHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY layoutChanged)

    /// The pinned header: none while `pinnedGroup` is empty.
    Q_PROPERTY(QString pinnedGroup READ pinnedGroup NOTIFY pinnedChanged)
    Q_PROPERTY(double pinnedOffset READ pinnedOffset NOTIFY pinnedChanged)
    Q_PROPERTY(bool isPinnedUnfolded READ isPinnedUnfolded NOTIFY pinnedChanged)

public:
    enum ItemKind { Spacer, Header, Row };
    Q_ENUM(ItemKind)

    static constexpr double padding = 16;

    TextMetrics metrics() const { return m_metrics; }
    void setMetrics(const TextMetrics& metrics);
    KeyedListModel* items() { return &m_items; }
    int columns() const { return m_state.columns; }
    int cardType() const { return static_cast<int>(m_state.proxyCardType); }
    double headerHeight() const;
    bool isEmpty() const { return m_state.groups.isEmpty(); }
    QString pinnedGroup() const;
    double pinnedOffset() const { return m_pinned ? m_pinned->offset : 0; }

    bool isPinnedUnfolded() const { return m_state.currentUnfoldSet.contains(pinnedGroup()); }
    Q_INVOKABLE double itemStart(int index) const;
    /// The item at that position; the nearest one beyond the ends.
    Q_INVOKABLE int itemAt(double position) const;

    /// Follows the scroll position with the pinned header.
    Q_INVOKABLE void updateStickyHeader(double position);
    /// Where the list was left the last time that it was shown, within its range.
    Q_INVOKABLE double savedPosition(double viewportHeight) const;
    Q_INVOKABLE void savePosition();
    /// Keeps the group's header in view, and stores it folded or unfolded.
    Q_INVOKABLE void toggleFold(const QString& groupName, double position, double viewportHeight);
    /// Moves the group's node in use into view.
    Q_INVOKABLE void locate(const QString& groupName, double viewportHeight);
    /// The latency test of a header; a second press while it runs does nothing.
    Q_INVOKABLE void testGroup(const QString& groupName);

signals:
    void layoutChanged();
    void pinnedChanged();
    void jumpRequested(double position);
    void scrollRequested(double position);

private:
    void start() override;
    void rebuild();
    double headerOffset(const QString& groupName) const;
    double maximumPosition(double viewportHeight) const;
    Task<> testOnce(QString groupName);

    TextMetrics m_metrics;
    bool m_isStarted = false;
    ProxiesListState m_state;
    KeyedList<ProxiesListItem> m_items;
    QList<double> m_starts;
    QList<double> m_headerOffsets;
    double m_contentExtent = 0;
    std::optional<ProxiesListHeaderSelectorState> m_pinned;
    double m_position = 0;
    QSet<QString> m_testing;
};

/// The header of one group: its type and the node in use follow the core without a rebuild of the list.
class ProxyGroupHeaderModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupName MEMBER m_groupName NOTIFY groupNameChanged)
    Q_PROPERTY(QString typeName READ typeName NOTIFY changed)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    /// `ProxiesIconStyle`.
    Q_PROPERTY(int iconStyle READ iconStyle NOTIFY changed)

public:
    QString typeName() const;
    QString selectedText() const;
    QString icon() const { return m_group.icon; }
    int iconStyle() const;

signals:
    void groupNameChanged();

private:
    void start() override;
    void follow();

    QString m_groupName;
    Group m_group;
    Subscription m_onSelection;
};

} // namespace veltora
