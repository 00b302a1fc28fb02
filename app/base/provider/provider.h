// Declaring providers. A provider is a constant that names a value and says how it is made; the values themselves
// live in a `Container`.
//
//     const State<int> sortNumProvider{"sortNumProvider", 0};
//     const Derived<bool> isStartProvider{"isStartProvider", [](Ref& ref) {
//         return ref.watch(runTimeProvider).has_value();
//     }};
//
// See also async_provider.h and family.h.
#pragma once

#include "base/error.h"
#include "base/provider/node.h"

namespace veltora {

/// When a new value counts as a change, which is when watchers and listeners hear of it.
enum class ChangeRule {
    /// When it is unequal to the old one.
    byValue,
    /// Always, for collections that would cost more to compare than to announce.
    always,
    /// When the data of an `AsyncValue` differs, whether it is loading or has failed.
    byData,
};

struct ProviderOptions {
    /// By default state is kept, and whatever can be computed again is released.
    std::optional<Lifetime> lifetime;
    ChangeRule changeRule = ChangeRule::byValue;
};

/// Replaces the build step of a provider in one container. An overridden provider is kept.
struct Override {
    std::shared_ptr<const detail::Definition> definition;
};

template <class Kind, class... Args>
class Family;

/// What every kind of provider is to its readers.
template <class T>
class Provider {
public:
    using Value = T;
    using Build = std::function<T(Ref&)>;

    /// The text form: the name, with its arguments for the member of a family.
    QString name() const { return m_definition->name(); }
    Lifetime lifetime() const { return m_definition->lifetime; }

    Override overrideWith(T value) const {
        auto definition = std::make_shared<detail::Definition>(*m_definition);
        definition->lifetime = Lifetime::kept;
        definition->build = [value = std::make_shared<const T>(std::move(value))](Ref&) { return value; };
        return {definition};
    }

protected:
    Provider(const char* name, Build build, ProviderOptions options, Lifetime usualLifetime)
        : m_definition(std::make_shared<detail::Definition>(detail::Definition{
              .name = [name] { return QString(name); },
              .lifetime = options.lifetime.value_or(usualLifetime),
              .build = [build = std::move(build)](Ref& ref) { return std::make_shared<const T>(build(ref)); },
              .hasChanged = comparison(options.changeRule)})) {
        m_definition->key.declaration = m_definition.get();
    }

private:
    friend class Container;
    template <class Kind, class... Args>
    friend class Family;

    static const T& typed(const void* value) { return *static_cast<const T*>(value); }

    static auto comparison(ChangeRule rule) -> decltype(detail::Definition::hasChanged) {
        if constexpr (requires(T value) {
                          value.isLoading;
                          value.data;
                      }) {
            if (rule == ChangeRule::byData) {
                return [](const void* previous, const void* next) { return typed(previous).data != typed(next).data; };
            }
        }
        if constexpr (std::equality_comparable<T>) {
            if (rule == ChangeRule::byValue) {
                return [](const void* previous, const void* next) { return typed(previous) != typed(next); };
            }
        }
        return [](const void*, const void*) { return true; };
    }

    std::shared_ptr<detail::Definition> m_definition;
};

/// A value that code replaces. It starts from a constant, or from a build step whose inputs replace it when they
/// change.
template <class T>
class State : public Provider<T> {
public:
    State(const char* name, T start, ProviderOptions options = {})
        : State(name, [start = std::move(start)](Ref&) { return start; }, options) {}

    State(const char* name, std::invocable<Ref&> auto build, ProviderOptions options = {})
        : Provider<T>(name, std::move(build), options, Lifetime::kept) {}
};

/// A pure function of other providers.
template <class T>
class Derived : public Provider<T> {
public:
    Derived(const char* name, Provider<T>::Build build, ProviderOptions options = {})
        : Provider<T>(name, std::move(build), options, Lifetime::released) {}
};

/// An object that exists once per container, such as an action object or the database. Reading it gives a reference.
/// Services are made on first use and destroyed in the reverse order.
template <class T>
class Service : public Provider<std::shared_ptr<T>> {
public:
    Service(const char* name, std::function<std::shared_ptr<T>(Container&)> make)
        : Provider<std::shared_ptr<T>>(
              name, [make = std::move(make)](auto& ref) { return make(ref.container()); }, {}, Lifetime::kept) {}

    /// A service that whoever makes the container has to supply.
    explicit Service(const char* name)
        : Service(name,
                  [name](Container&) -> std::shared_ptr<T> { throw Error(QString(name) + " was not supplied"); }) {}

    using Provider<std::shared_ptr<T>>::overrideWith;

    /// Supplies an object that outlives the container.
    Override overrideWith(T& object) const { return overrideWith(std::shared_ptr<T>(std::shared_ptr<T>(), &object)); }
};

/// Makes a service whose constructor takes the container.
template <class T>
std::shared_ptr<T> makeService(Container& container) {
    return std::make_shared<T>(container);
}

} // namespace veltora
