/*
 * Records the accessibility events that Qt sends and answers questions about them. Creating an
 * AssistiveTechnology installs a handler and switches the platform's accessibility on; from then
 * on the handler appends an entry per event to one list, which the query methods filter by object
 * or type. That list belongs to the process and not to the instance. The tree walk and the bridge
 * functions stand apart: they work on interfaces directly and need no record.
 */
#include "support/kit/assistive_technology.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <private/qaccessiblebridgeutils_p.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace veltora::test {
namespace {

// One event, copied out because the event itself lasts only as long as the handler's call. The
// pointer turns null when the object dies, so a later object at the same address does not inherit
// its entries.
struct Told {
    QPointer<QObject> object;
    QAccessible::Event type;
    QAccessible::State changed;
    QAccessible::State then;
    QStringList edits;
};

// The update handler is a plain function pointer that carries no context, so the record has to be
// reachable without an instance.
std::vector<Told>& told() {
    static std::vector<Told> events;
    return events;
}

void record(QAccessibleEvent* event) {
    Told entry{event->object(), event->type(), {}, {}};
    if (event->type() == QAccessible::StateChanged) {
        entry.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
    const auto edit = [&](int at, char kind, const QString& text) { entry.edits << QString::number(at) + kind + text; };
    if (event->type() == QAccessible::TextInserted) {
        const auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
        edit(insert->changePosition(), '+', insert->textInserted());
    } else if (event->type() == QAccessible::TextRemoved) {
        const auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
        edit(remove->changePosition(), '-', remove->textRemoved());
    } else if (event->type() == QAccessible::TextUpdated) {
        // A replacement is noted as removal and then insertion, both at the same position, so the
        // edits can be replayed in order.
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        edit(update->changePosition(), '-', update->textRemoved());
        edit(update->changePosition(), '+', update->textInserted());
    }
    // The state is read now, since it may have changed again by the time the test asks. Without an
    // interface it stays at its default, which changesOf reports as "not checked" and the like.
    if (QAccessibleInterface* accessible = event->accessibleInterface()) {
        entry.then = accessible->state();
    }
    told().push_back(entry);
}

// Knows these four names and throws on others; to support another state, add it here.
bool has(const QAccessible::State& state, const QString& name) {
    if (name == u"checked") {
        return state.checked;
    }
    if (name == u"selected") {
        return state.selected;
    }
    if (name == u"expanded") {
        return state.expanded;
    }
    if (name == u"disabled") {
        return state.disabled;
    }
    throw std::invalid_argument("No such state: " + name.toStdString());
}

void setActive(bool isActive) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(isActive);
}

} // namespace

// The record is emptied before accessibility goes on, so events caused by switching it on are
// kept. Two instances alive at once would share one record, and the second would wipe what the
// first had gathered.
AssistiveTechnology::AssistiveTechnology() : m_previous(QAccessible::installUpdateHandler(&record)) {
    told().clear();
    setActive(true);
}

AssistiveTechnology::~AssistiveTechnology() {
    setActive(false);
    QAccessible::installUpdateHandler(m_previous);
    told().clear();
}

void AssistiveTechnology::clear() {
    told().clear();
}

QStringList AssistiveTechnology::changesOf(const QObject* object, const QString& state) const {
    QStringList said;
    for (const Told& entry : told()) {
        // A state event may concern other flags, so it counts only if this one is among those that
        // changed. Checking and then unchecking a box gives "checked", "not checked".
        if (entry.object == object && entry.type == QAccessible::StateChanged && has(entry.changed, state)) {
            said << (has(entry.then, state) ? state : "not " + state);
        }
    }
    return said;
}

std::vector<QAccessible::Event> AssistiveTechnology::eventsOf(const QObject* object) const {
    std::vector<QAccessible::Event> types;
    for (const Told& entry : told()) {
        if (entry.object == object) {
            types.push_back(entry.type);
        }
    }
    return types;
}

// Goes depth first with its own stack, so a parent comes before its children and the last child
// before the first: a root with children A and B is visited as root, B, A. A name met again does
// not replace the earlier entry. The limit also ends the walk in a tree that loops.
TreeWalk walkTree(QAccessibleInterface* root, int limit) {
    TreeWalk walk;
    std::vector<QAccessibleInterface*> todo{root};
    while (!todo.empty() && walk.visited < limit) {
        QAccessibleInterface* node = todo.back();
        todo.pop_back();
        ++walk.visited;
        walk.named.emplace(node->text(QAccessible::Name), node);
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface* child = node->child(index);
            // A failed expectation marks the test as failed but lets the walk go on; a null child
            // is skipped.
            EXPECT_NE(child, nullptr) << index;
            if (child != nullptr) {
                EXPECT_EQ(child->parent(), node) << child->text(QAccessible::Name).toStdString();
                EXPECT_EQ(node->indexOfChild(child), index) << child->text(QAccessible::Name).toStdString();
                todo.push_back(child);
            }
        }
    }
    return walk;
}

qsizetype AssistiveTechnology::count(QAccessible::Event type) const {
    return std::ranges::count_if(told(), [type](const Told& entry) { return entry.type == type; });
}

QStringList bridgeActions(QAccessibleInterface* interface) {
    return QAccessibleBridgeUtils::effectiveActionNames(interface);
}

bool doBridgeAction(QAccessibleInterface* interface, const QString& name) {
    return QAccessibleBridgeUtils::performEffectiveAction(interface, name);
}

QStringList AssistiveTechnology::textChangesOf(const QObject* object) const {
    QStringList edits;
    for (const Told& entry : told()) {
        if (entry.object == object) {
            // Entries of other event types have no edits and add nothing.
            edits << entry.edits;
        }
    }
    return edits;
}

} // namespace veltora::test
