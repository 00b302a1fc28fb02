// The untyped graph behind the provider container. Only the typed headers beside this one use it.
//
// A write marks everything downstream as stale and queues the listeners found there. Each listener then pulls its
// provider, which first pulls its own sources; so nothing is computed from half of an update, and nothing that
// nobody asks for is computed at all.
#pragma once

#include "base/completer.h"
#include "base/subscription.h"

#include <any>
#include <deque>

namespace veltora {

class Container;
class Ref;

enum class Lifetime {
    /// Lives as long as the container.
    kept,
    /// Discarded when its last watcher or listener goes, and built afresh by the next read.
    released,
};

namespace detail {

using AnyValue = std::shared_ptr<const void>;

/// Identifies a provider: its declaration and, for the member of a family, its arguments.
struct ProviderKey {
    const void* declaration = nullptr;
    std::size_t argumentsHash = 0;
    std::any arguments;
    bool (*areEqual)(const std::any&, const std::any&) = nullptr;

    bool operator==(const ProviderKey& other) const {
        return declaration == other.declaration && (areEqual == nullptr || areEqual(arguments, other.arguments));
    }
    friend std::size_t qHash(const ProviderKey& key, std::size_t seed) {
        return qHashMulti(seed, key.declaration, key.argumentsHash);
    }
};

struct Definition {
    ProviderKey key;
    std::function<QString()> name;
    Lifetime lifetime = Lifetime::kept;
    std::function<AnyValue(Ref&)> build;
    bool (*hasChanged)(const void* previous, const void* next) = nullptr;
};

/// Holds the listeners back until the outermost operation on a container and its scopes has ended.
class Scheduler {
public:
    void enqueue(std::function<void()> notification) { m_queue.push_back(std::move(notification)); }
    void batch(const std::function<void()>& operation);

    /// Set while a mere read lets go of what it had to build.
    bool isEndingRead = false;

private:
    int m_depth = 0;
    std::deque<std::function<void()>> m_queue;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node(Container& container, std::shared_ptr<const Definition> definition);

    /// The up-to-date value. Raises the failure of the build step.
    AnyValue value();
    /// The value as it stands, which is null before the first build.
    const AnyValue& lastValue() const { return m_value; }
    /// Grows with every change.
    quint64 version() const { return m_version; }
    /// Grows with every build, which tells a late result of an earlier build from a current one.
    quint64 generation() const { return m_generation; }

    /// A write from outside.
    void write(AnyValue value);
    /// A later result of the node's own build step.
    void publish(AnyValue value);
    Task<> nextPublication();
    void invalidate();
    void discard();

    /// Keeps the node alive and calls `onStale` whenever it may have changed.
    Subscription observe(std::function<void()> onStale);
    /// Makes this node depend on `source`; `matters` tells whether a change of the source is one for this node.
    void dependOn(const std::shared_ptr<Node>& source, std::function<bool()> matters);
    void onDiscard(std::function<void()> step) { m_discardSteps.push_back(std::move(step)); }
    /// For a build step that goes on watching after it has returned: its earlier sources live until it publishes.
    void keepPreviousSources() { m_keepsPreviousSources = true; }
    void releaseIfUnused();

    const Definition& definition() const { return *m_definition; }

private:
    enum class Freshness { fresh, sourceMayHaveChanged, needsBuild };

    struct Source {
        std::shared_ptr<Node> node;
        quint64 seenVersion = 0;
        std::function<bool()> matters;
        Subscription observation;
    };

    void refresh();
    bool hasChangedSource();
    void build();
    bool store(AnyValue value);
    void markStale(Freshness freshness);
    void runDiscardSteps();

    Container& m_container;
    std::shared_ptr<const Definition> m_definition;
    AnyValue m_value;
    std::exception_ptr m_failure;
    quint64 m_version = 0;
    quint64 m_generation = 0;
    Freshness m_freshness = Freshness::needsBuild;
    bool m_isBuilding = false;
    bool m_wasWritten = false;
    bool m_keepsPreviousSources = false;
    std::list<Source> m_sources;
    std::list<Source> m_previousSources;
    Listeners<> m_observers;
    std::vector<std::function<void()>> m_discardSteps;
    std::optional<Completer<>> m_publication;
};

} // namespace detail
} // namespace veltora
