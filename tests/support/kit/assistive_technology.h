// Assistive technology as a test sees it: turned on for real, so that Qt also sends it the events of what changes,
// and a record of those events.
#pragma once

#include <QAccessible>
#include <QStringList>

#include <map>
#include <vector>

namespace veltora::test {

/// What a reader finds walking down the tree from `root`, as a screen reader does: how many interfaces it visited, at
/// most `limit`, and the first one of each name, which is the outermost. Each child must lead back to its parent, which
/// the walk checks.
struct TreeWalk {
    int visited = 0;
    std::map<QString, QAccessibleInterface*> named;
};
TreeWalk walkTree(QAccessibleInterface* root, int limit = 10'000);

/// The actions that Qt's bridge to AT-SPI offers a reader for `interface`: its own, and Increase and Decrease of its
/// own for anything with a value.
QStringList bridgeActions(QAccessibleInterface* interface);
/// Does the action `name` as that bridge does when a reader asks, and whether it answers the reader with success.
bool doBridgeAction(QAccessibleInterface* interface, const QString& name);

/// On while it lives. The offscreen platform drops every event while nothing has turned its accessibility on.
class AssistiveTechnology {
public:
    AssistiveTechnology();
    ~AssistiveTechnology();
    AssistiveTechnology(const AssistiveTechnology&) = delete;
    AssistiveTechnology& operator=(const AssistiveTechnology&) = delete;

    /// Forgets what it was told so far.
    void clear();
    /// What it was told of `object` changing `state` (such as "checked", "selected" or "expanded"), change by change:
    /// the state as it then reads, `state` or "not " + `state`.
    QStringList changesOf(const QObject* object, const QString& state) const;
    /// The types of all that it was told of `object`, in order.
    std::vector<QAccessible::Event> eventsOf(const QObject* object) const;
    /// How many events of `type` it was told of, whatever they were about.
    qsizetype count(QAccessible::Event type) const;
    /// The edits of the text of `object` that it was told of, each as "at+added" or "at-removed", and a replacement
    /// as both: "3-ab", "3+xy".
    QStringList textChangesOf(const QObject* object) const;

private:
    QAccessible::UpdateHandler m_previous;
};

} // namespace veltora::test
