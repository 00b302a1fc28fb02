// `Container`, which holds the values of the providers, and `Ref`, through which a build step reaches it.
// Both belong to the UI thread.
#pragma once

#include "base/provider/async_value.h"
#include "base/provider/provider.h"

#include <QHash>
#include <QObject>

namespace veltora {

/// What a field or a function picks from a `T`.
template <class Selector, class T>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector, const T&>>;

class Container : public QObject {
public:
    explicit Container(const std::vector<Override>& overrides = {});
    /// A nested scope: the overridden providers are its own, and all others those of `parent`, which outlives it.
    Container(Container& parent, const std::vector<Override>& overrides);
    ~Container() override;

    template <class T>
    T read(const Provider<T>& provider) {
        return *std::static_pointer_cast<const T>(readValue(nodeOf(provider)));
    }

    template <class T>
    T& read(const Service<T>& service) {
        return *read<std::shared_ptr<T>>(service);
    }

    /// Waits until an asynchronous provider has its data, or raises its failure.
    template <class T>
    Task<T> fetch(Provider<AsyncValue<T>> provider) {
        const Subscription keepsItCurrent = listen(provider, [] {});
        AsyncValue<T> current = read(provider);
        while (current.isLoading) {
            auto publication = nodeOf(provider)->nextPublication();
            co_await publication;
            current = read(provider);
        }
        co_return current.dataOrThrow();
    }

    template <class T>
    void set(const State<T>& cell, std::type_identity_t<T> value) {
        batch([&] { nodeOf(cell)->write(std::make_shared<const T>(std::move(value))); });
    }

    /// Lets `edit` change a copy of the value, and sets that.
    template <class T>
    void update(const State<T>& cell, std::invocable<T&> auto edit) {
        T value = read(cell);
        edit(value);
        set(cell, std::move(value));
    }

    /// Drops the value; it is built again when it is next needed.
    template <class T>
    void invalidate(const Provider<T>& provider) {
        batch([&] { nodeOf(provider)->invalidate(); });
    }

    /// Calls `callback` after each change, with `(previous, next)`, `(next)` or nothing, as it takes them.
    template <class T>
    Subscription listen(const Provider<T>& provider, auto callback) {
        return listenToNode(nodeOf(provider), [callback](const void* previous, const void* next) {
            deliver(callback, Provider<T>::typed(previous), Provider<T>::typed(next));
        });
    }

    /// The same for the part of the value that `select` picks, when that part has changed.
    template <class T>
    Subscription listen(const Provider<T>& provider, std::invocable<const T&> auto select, auto callback) {
        return listen(provider, [select, callback](const T& previous, const T& next) {
            const auto& previousPart = std::invoke(select, previous);
            if (const auto& nextPart = std::invoke(select, next); previousPart != nextPart) {
                deliver(callback, previousPart, nextPart);
            }
        });
    }

    /// Listeners hear of the writes of `operation` only when all of them are made.
    void batch(const std::function<void()>& operation) { m_scheduler->batch(operation); }

private:
    friend class Ref;
    friend class detail::Node;
    using NodePointer = std::shared_ptr<detail::Node>;

    template <class T>
    static void deliver(const auto& callback, const T& previous, const T& next) {
        if constexpr (std::invocable<decltype(callback), const T&, const T&>) {
            callback(previous, next);
        } else if constexpr (std::invocable<decltype(callback), const T&>) {
            callback(next);
        } else {
            callback();
        }
    }

    template <class T>
    NodePointer nodeOf(const Provider<T>& provider) {
        return nodeOf(provider.m_definition);
    }

    NodePointer nodeOf(const std::shared_ptr<const detail::Definition>& definition);
    detail::AnyValue readValue(const NodePointer& node);
    Subscription listenToNode(const NodePointer& node, std::function<void(const void*, const void*)> onChange);
    void release(detail::Node& node);

    Container* m_parent = nullptr;
    std::shared_ptr<detail::Scheduler> m_scheduler = std::make_shared<detail::Scheduler>();
    QHash<detail::ProviderKey, NodePointer> m_nodes;
    /// The kept nodes, each after those that its first build has read.
    std::vector<NodePointer> m_buildOrder;
};

/// One run of a provider's build step. An asynchronous step may go on using it; once the provider has been built
/// again or discarded, `watch` merely reads.
class Ref {
public:
    /// Cancels the calling task when the container is gone.
    Container& container() const;

    /// Reads without depending on the provider.
    decltype(auto) read(const auto& provider) const { return container().read(provider); }

    /// Reads, and has this provider built again when the value changes.
    template <class T>
    T watch(const Provider<T>& provider) const {
        return *std::static_pointer_cast<const T>(watchNode(container().nodeOf(provider), {}));
    }

    /// The same for the part of the value that `select` picks: `ref.watch(appSettingProvider,
    /// &AppSettingProps::locale)`.
    template <class T, std::invocable<const T&> Selector>
    Selected<Selector, T> watch(const Provider<T>& provider, Selector select) const {
        const auto source = container().nodeOf(provider);
        const auto partOf = [select](const detail::AnyValue& value) -> Selected<Selector, T> {
            return std::invoke(select, *static_cast<const T*>(value.get()));
        };
        const auto seen = std::make_shared<std::optional<Selected<Selector, T>>>();
        const auto matters = [seen, partOf, node = source.get()] {
            return !seen->has_value() || **seen != partOf(node->lastValue());
        };
        return seen->emplace(partOf(watchNode(source, matters)));
    }

    /// Watches an asynchronous provider and waits for its data.
    template <class T>
    Task<T> fetch(const Provider<AsyncValue<T>>& provider) const {
        watch(provider);
        return container().fetch(provider);
    }

    /// Runs `step` before the provider is built again or discarded.
    void onDiscard(std::function<void()> step) const;

private:
    friend class detail::Node;
    template <class T>
    friend class AsyncResult;

    Ref(Container& container, const std::shared_ptr<detail::Node>& node);

    /// Null when this build is no longer the node's latest.
    std::shared_ptr<detail::Node> currentNode() const;
    detail::AnyValue watchNode(const std::shared_ptr<detail::Node>& source, std::function<bool()> matters) const;

    QPointer<Container> m_container;
    std::weak_ptr<detail::Node> m_node;
    quint64 m_generation;
};

/// Adds one to a counter, and gives the value it had before.
int incrementCounter(Container& container, const State<int>& counter);

} // namespace veltora
