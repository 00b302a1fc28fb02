// One member of one group, as a tile or a card shows it. Only those in view exist, so only their nodes are followed.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

struct NodeState {
    std::optional<int> latency;
    QString description;
    bool isSelected = false;
    /// Whether the user has fixed it in a group that would otherwise choose by itself.
    bool isFixed = false;
    /// Whether the chain proxy leaves through this node.
    bool leadsToExit = false;
    bool operator==(const NodeState&) const = default;
};

class NodeModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupName MEMBER m_groupName NOTIFY memberChanged)
    Q_PROPERTY(QString nodeName MEMBER m_nodeName NOTIFY memberChanged)
    /// Needed only for the `description`.
    Q_PROPERTY(QString nodeType MEMBER m_nodeType NOTIFY memberChanged)

    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Empty when the name needs none.
    Q_PROPERTY(QString flag READ flag NOTIFY changed)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY changed)
    Q_PROPERTY(bool isFixed READ isFixed NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(bool isSlow READ isSlow NOTIFY changed)
    /// "42ms" and "42 ms"; empty until a test has ended.
    Q_PROPERTY(QString latencyText READ latencyText NOTIFY changed)
    Q_PROPERTY(QString spacedLatencyText READ spacedLatencyText NOTIFY changed)

public:
    enum Status { Untested, Testing, Reachable, Unavailable };
    Q_ENUM(Status)

    QString title() const;
    QString flag() const;
    bool isSelected() const { return m_state.isSelected; }
    bool isFixed() const { return m_state.isFixed; }
    QString description() const;
    Status status() const;
    bool isSlow() const;
    QString latencyText() const { return latencyWithUnit("ms"); }
    QString spacedLatencyText() const { return latencyWithUnit(" ms"); }

    Q_INVOKABLE void select();
    Q_INVOKABLE void testDelay();

signals:
    void memberChanged();

private:
    void start() override;
    void followMember();
    QString latencyWithUnit(const QString& unit) const;

    QString m_groupName;
    QString m_nodeName;
    QString m_nodeType;
    NodeState m_state;
    Subscription m_onState;
};

} // namespace veltora
