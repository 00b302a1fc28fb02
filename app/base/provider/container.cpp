/*
 * Finds, reads, observes and discards the nodes that hold providers' values. A lookup tries the
 * container's own nodes, then its parent's, and the outermost container creates what is missing.
 * Changes reach listeners through a scheduler that parent and child share, and versions decide
 * whether there is something to report. A `Ref` belongs to one generation of its node, so a
 * superseded build step adds no dependencies.
 */
#include "base/provider/container.h"

#include <QScopedValueRollback>

namespace veltora {
namespace {

// What one listener last saw. It holds its node weakly and so does not keep it alive.
struct Listener {
    std::weak_ptr<detail::Node> node;
    std::function<void(const void*, const void*)> onChange;
    detail::AnyValue seenValue;
    quint64 seenVersion = 0;
    Subscription observation;

    void catchUp() {
        const auto source = node.lock();
        if (!source) {
            return;
        }
        const detail::AnyValue value = source->value();
        // Several queued notices can meet one new version; the first reports it and the rest find
        // nothing new. What was seen is updated before the callback, so a nested call does not
        // report the same change again.
        if (std::exchange(seenVersion, source->version()) != source->version()) {
            const detail::AnyValue previous = std::exchange(seenValue, value);
            onChange(previous.get(), value.get());
        }
    }
};

} // namespace

Container::Container(const std::vector<Override>& overrides) {
    for (const auto& [definition] : overrides) {
        m_nodes.insert(definition->key, std::make_shared<detail::Node>(*this, definition));
    }
}

Container::Container(Container& parent, const std::vector<Override>& overrides) : Container(overrides) {
    // A plain pointer, so the parent must outlive the child.
    m_parent = &parent;
    m_scheduler = parent.m_scheduler;
}

Container::~Container() {
    // A service may still use the container while it is destroyed, so the nodes go one by one.
    while (!m_buildOrder.empty()) {
        // Off the list before it is discarded, so that code run by the discard does not find it
        // there.
        const NodePointer node = std::move(m_buildOrder.back());
        m_buildOrder.pop_back();
        node->discard();
    }
    // Emptying the map first keeps a discard that reaches back into the container from altering
    // what is being walked.
    for (const NodePointer& node : std::exchange(m_nodes, {})) {
        node->discard();
    }
}

Container::NodePointer Container::nodeOf(const std::shared_ptr<const detail::Definition>& definition) {
    if (NodePointer known = m_nodes.value(definition->key)) {
        return known;
    }
    // Only overrides live in a child; other nodes are made by the outermost container and shared.
    if (m_parent != nullptr) {
        return m_parent->nodeOf(definition);
    }
    return *m_nodes.insert(definition->key, std::make_shared<detail::Node>(*this, definition));
}

detail::AnyValue Container::readValue(const NodePointer& node) {
    detail::AnyValue value;
    batch([&] {
        // Runs after the value has been taken, and also when taking it throws, so that a mere read
        // does not keep an unused node.
        const auto letGo = qScopeGuard([&] {
            const QScopedValueRollback ending(m_scheduler->isEndingRead, true);
            node->releaseIfUnused();
        });
        value = node->value();
    });
    return value;
}

Subscription Container::listenToNode(const NodePointer& node, std::function<void(const void*, const void*)> onChange) {
    auto listener = std::make_shared<Listener>(Listener{.node = node, .onChange = std::move(onChange)});
    listener->observation = node->observe([scheduler = m_scheduler.get(), weak = std::weak_ptr(listener)] {
        // The queued step holds the listener weakly, so one that runs after the subscription has
        // gone does nothing.
        scheduler->enqueue([weak] {
            if (const auto alive = weak.lock()) {
                alive->catchUp();
            }
        });
    });
    // Records the starting point, so the callback hears of later changes and not of the first
    // value.
    batch([&] {
        listener->seenValue = node->value();
        listener->seenVersion = node->version();
    });
    return Subscription([listener] { listener->observation.cancel(); });
}

void Container::release(detail::Node& node) {
    // `released` keeps the node alive through its own discard, and the next lookup no longer finds
    // it.
    if (const NodePointer released = m_nodes.take(node.definition().key)) {
        released->discard();
    }
}

Ref::Ref(Container& container, const std::shared_ptr<detail::Node>& node)
    : m_container(&container), m_node(node), m_generation(node->generation()) {}

Container& Ref::container() const {
    if (!m_container) {
        throw TaskCancelled();
    }
    return *m_container;
}

void Ref::onDiscard(std::function<void()> step) const {
    if (const auto node = currentNode()) {
        node->onDiscard(std::move(step));
    } else {
        // The run is already superseded, so its clean-up happens at once; a stream opened by an
        // outdated run is cancelled here.
        step();
    }
}

std::shared_ptr<detail::Node> Ref::currentNode() const {
    const auto node = m_node.lock();
    // The generation moves on when a run is superseded, which turns older `Ref`s away though the
    // node still exists.
    return node && node->generation() == m_generation ? node : nullptr;
}

detail::AnyValue Ref::watchNode(const std::shared_ptr<detail::Node>& source, std::function<bool()> matters) const {
    const auto node = currentNode();
    if (!node) {
        // An outdated run still gets a value, but does not subscribe to it.
        return container().readValue(source);
    }
    detail::AnyValue value;
    container().batch([&] {
        // A source that fails is depended on too: its recovery is a change.
        const auto depend = qScopeGuard([&] { node->dependOn(source, std::move(matters)); });
        value = source->value();
    });
    return value;
}

// Returns the count from before: at 4 it stores 5 and returns 4.
int incrementCounter(Container& container, const State<int>& counter) {
    const int previous = container.read(counter);
    container.set(counter, previous + 1);
    return previous;
}

} // namespace veltora
