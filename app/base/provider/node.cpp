#include "base/provider/node.h"

#include "base/error.h"
#include "base/provider/container.h"

namespace veltora::detail {

void Scheduler::batch(const std::function<void()>& operation) {
    ++m_depth;
    const auto notifyAtEnd = qScopeGuard([this] {
        // The depth stays up meanwhile, so that what a listener writes is announced after what it is being told.
        while (m_depth == 1 && !m_queue.empty()) {
            const auto notification = std::move(m_queue.front());
            m_queue.pop_front();
            try {
                notification();
            } catch (const std::exception& error) {
                reportUnawaitedFailure(error);
            }
        }
        --m_depth;
    });
    operation();
}

Node::Node(Container& container, std::shared_ptr<const Definition> definition)
    : m_container(container), m_definition(std::move(definition)) {}

AnyValue Node::value() {
    refresh();
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
    return m_value;
}

void Node::write(AnyValue value) {
    refresh();
    m_wasWritten = true;
    publish(std::move(value));
}

void Node::publish(AnyValue value) {
    m_container.batch([&] {
        if (store(std::move(value))) {
            m_observers.notify();
        }
        if (const auto publication = std::exchange(m_publication, {})) {
            publication->complete();
        }
        std::exchange(m_previousSources, {}).clear();
    });
}

Task<> Node::nextPublication() {
    if (!m_publication) {
        m_publication.emplace();
    }
    return m_publication->task();
}

void Node::invalidate() {
    runDiscardSteps();
    markStale(Freshness::needsBuild);
    m_wasWritten = false;
    releaseIfUnused();
}

void Node::discard() {
    runDiscardSteps();
    m_freshness = Freshness::needsBuild;
    m_publication.reset();
    std::exchange(m_value, {}).reset();
    std::exchange(m_sources, {}).clear();
    std::exchange(m_previousSources, {}).clear();
}

Subscription Node::observe(std::function<void()> onStale) {
    const auto entry = std::make_shared<Subscription>(m_observers.add(std::move(onStale)));
    return Subscription([entry, weakSelf = weak_from_this()] {
        entry->cancel();
        if (const auto self = weakSelf.lock()) {
            self->releaseIfUnused();
        }
    });
}

void Node::dependOn(const std::shared_ptr<Node>& source, std::function<bool()> matters) {
    if (source->m_isBuilding) {
        return; // A cycle, which the build is about to report.
    }
    m_sources.push_back({.node = source,
                         .seenVersion = source->version(),
                         .matters = std::move(matters),
                         .observation = source->observe([this] { markStale(Freshness::sourceMayHaveChanged); })});
}

void Node::releaseIfUnused() {
    // A read is no watcher: its end must not cost a cell what has been written to it.
    const bool isSpared = m_wasWritten && m_container.m_scheduler->isEndingRead;
    if (m_definition->lifetime == Lifetime::released && m_observers.isEmpty() && !m_isBuilding && !isSpared) {
        m_container.release(*this);
    }
}

void Node::refresh() {
    if (m_isBuilding) {
        throw Error(m_definition->name() + " depends on itself");
    }
    const Freshness freshness = std::exchange(m_freshness, Freshness::fresh);
    if (freshness == Freshness::needsBuild || (freshness == Freshness::sourceMayHaveChanged && hasChangedSource())) {
        build();
    }
}

bool Node::hasChangedSource() {
    return std::ranges::any_of(m_sources, [](Source& source) {
        source.node->refresh();
        const bool isNew = std::exchange(source.seenVersion, source.node->version()) != source.node->version();
        return isNew && (!source.matters || source.node->m_failure || source.matters());
    });
}

void Node::build() {
    runDiscardSteps();
    // The old sources stay alive through the build, which usually watches them again.
    m_previousSources.splice(m_previousSources.end(), m_sources);
    m_isBuilding = true;
    try {
        Ref ref(m_container, shared_from_this());
        store(m_definition->build(ref));
    } catch (const std::exception&) {
        m_failure = std::current_exception();
        ++m_version;
    }
    m_isBuilding = false;
    if (!m_keepsPreviousSources) {
        std::exchange(m_previousSources, {}).clear();
    }
}

bool Node::store(AnyValue value) {
    const bool hadFailed = std::exchange(m_failure, {}) != nullptr;
    if (!m_value && m_definition->lifetime == Lifetime::kept) {
        m_container.m_buildOrder.push_back(shared_from_this());
    }
    const bool isChange = hadFailed || !m_value || m_definition->hasChanged(m_value.get(), value.get());
    m_value.swap(value);
    m_version += isChange ? 1 : 0;
    return isChange;
}

void Node::markStale(Freshness freshness) {
    const bool wasFresh = m_freshness == Freshness::fresh;
    m_freshness = std::max(m_freshness, freshness);
    if (wasFresh) {
        m_observers.notify();
    }
}

void Node::runDiscardSteps() {
    ++m_generation;
    for (const auto& step : std::exchange(m_discardSteps, {})) {
        step();
    }
}

} // namespace veltora::detail
