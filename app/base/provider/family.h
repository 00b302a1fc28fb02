// A family of providers: one member for each distinct argument.
//
//     const Family<Derived<bool>, Id> isCurrentProvider{"isCurrentProvider", [](Ref& ref, Id id) {
//         return ref.watch(currentProfileIdProvider) == id;
//     }};
//     container.read(isCurrentProvider(3));
#pragma once

#include "base/provider/provider.h"
#include "base/record_text.h"

#include <tuple>

namespace veltora {

/// `Kind` is `State`, `Derived`, `Async` or `Streamed`. Arguments compare by value.
template <class Kind, class... Args>
class Family {
public:
    /// `build` is the build step of that kind, with the arguments after its `Ref`.
    Family(const char* name, std::invocable<Ref&, Args...> auto build, ProviderOptions options = {})
        : m_name(name), m_make([=](const Args&... args) {
              return Kind(name, [=](Ref& ref) { return build(ref, args...); }, options);
          }) {}

    /// A family of cells that all start from the same value.
    Family(const char* name, Kind::Value start, ProviderOptions options = {})
        : Family(name, [start](Ref&, const Args&...) { return start; }, options) {}

    Kind operator()(Args... args) const {
        Kind member = m_make(args...);
        member.m_definition->name = [name = m_name, args...] {
            return QString(name) + '(' + QStringList{textOf(args)...}.join(", ") + ')';
        };
        member.m_definition->key = {.declaration = this,
                                    .argumentsHash = qHashMulti(0, hashOf(args)...),
                                    .arguments = Arguments(std::move(args)...),
                                    .areEqual = areEqual};
        return member;
    }

private:
    using Arguments = std::tuple<Args...>;

    static bool areEqual(const std::any& left, const std::any& right) {
        return *std::any_cast<Arguments>(&left) == *std::any_cast<Arguments>(&right);
    }

    const char* m_name;
    std::function<Kind(const Args&...)> m_make;
};

} // namespace veltora
