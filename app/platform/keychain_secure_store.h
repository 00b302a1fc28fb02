// The system's secure store: the Keychain on macOS, the Secret Service on Linux.
#pragma once

#include "base/clock.h"
#include "platform/secure_store.h"

namespace veltora {

class KeychainSecureStore final : public SecureStore {
public:
    /// Long enough for the user to answer the system's prompt.
    static constexpr Milliseconds answerLimit = 30s;

    explicit KeychainSecureStore(Clock& clock) : m_clock(clock) {}

    Task<std::optional<QString>> read(QString key) override;
    Task<> write(QString key, QString secret) override;
    Task<> remove(QString key) override;

private:
    Clock& m_clock;
};

} // namespace veltora
