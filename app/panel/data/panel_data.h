// `PanelData`, a provider of something that is fetched for the signed-in account.
//
//     container.read(supportTicketProvider(7));
//     supportTicketProvider.invalidate(container, 7);
#pragma once

#include "base/provider/async_provider.h"
#include "base/provider/family.h"
#include "panel/session/account_session.h"

namespace veltora {

/// Tells one account from every other; empty while nobody is signed in.
extern const Derived<QString> accountKeyProvider;

/// The value is kept until it is invalidated. Data stays while newer data is loading, but never from one account to
/// the next.
template <class T, class... Args>
class PanelData {
public:
    using Load = Task<T> (*)(XboardClient* client, Args... arguments);

    /// Without `signedOut`, the value is an error while nobody is signed in.
    PanelData(const char* name, Load load, std::optional<T> signedOut = T())
        : m_byAccount(name,
                      [load](Ref& ref, const QString& /*account*/, Args... arguments) {
                          ref.watch(panelDataVersionProvider);
                          return load(ref.watch(xboardClientProvider), arguments...);
                      }),
          m_current(name, std::bind_front(&PanelData::currentValue, this), {.lifetime = Lifetime::kept}),
          m_signedOut(std::move(signedOut)) {}

    Derived<AsyncValue<T>> operator()(Args... arguments) const {
        if constexpr (hasArguments) {
            return m_current(arguments...);
        } else {
            return m_current;
        }
    }

    void invalidate(Container& container, Args... arguments) const {
        container.invalidate(m_byAccount(container.read(accountKeyProvider), arguments...));
    }

private:
    static constexpr bool hasArguments = sizeof...(Args) > 0;

    AsyncValue<T> currentValue(Ref& ref, Args... arguments) const {
        const auto session = ref.watch(accountSessionProvider);
        if (!session.data) {
            return {.error = session.error, .isLoading = session.isLoading};
        }
        if (session.data->loggedIn) {
            return ref.watch(m_byAccount(ref.watch(accountKeyProvider), arguments...));
        }
        if (m_signedOut) {
            return {.data = m_signedOut};
        }
        return {.error = std::make_exception_ptr(XboardException("Authentication is required", 401))};
    }

    Family<Async<T>, QString, Args...> m_byAccount;
    std::conditional_t<hasArguments, Family<Derived<AsyncValue<T>>, Args...>, Derived<AsyncValue<T>>> m_current;
    std::optional<T> m_signedOut;
};

} // namespace veltora
