// One member of one group, as a tile shows it. Only the tiles in view exist, so only their nodes are followed.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

struct NodeState {
    std::optional<int> latency;
    bool isSelected = false;
    /// Whether the chain proxy leaves through this node.
    bool leadsToExit = false;
    bool operator==(const NodeState&) const = default;
};

class NodeModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupName MEMBER m_groupName NOTIFY memberChanged)
    Q_PROPERTY(QString nodeName MEMBER m_nodeName NOTIFY memberChanged)

    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Empty when the name needs none.
    Q_PROPERTY(QString flag READ flag NOTIFY changed)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY changed)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    /// Empty until a test has ended.
    Q_PROPERTY(QString latencyText READ latencyText NOTIFY changed)

public:
    enum Status { Untested, Testing, Reachable, Unavailable };
    Q_ENUM(Status)

    QString title() const;
    QString flag() const;
    bool isSelected() const { return m_state.isSelected; }
    Status status() const;
    QString latencyText() const;

    Q_INVOKABLE void select();
    Q_INVOKABLE void testDelay();

signals:
    void memberChanged();

private:
    void start() override;
    void followMember();

    QString m_groupName;
    QString m_nodeName;
    NodeState m_state;
    Subscription m_onState;
};

} // namespace veltora
