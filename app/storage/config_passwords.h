// The way of the settings' two passwords to and from the secure store.
#pragma once

#include "base/async.h"
#include "platform/secure_store.h"
#include "storage/settings/config.h"

namespace veltora {

/// Asks the store as little as it can, since every question may raise a system prompt. When the store fails, that is
/// logged and the password lives on in memory only.
class ConfigPasswords : public QObject {
public:
    explicit ConfigPasswords(SecureStore& store) : m_store(store) {}

    /// Fills the passwords in. One that `config` already carries goes to the store instead. `held` names the entries
    /// that the last saved settings said the store may hold; a record that is otherwise default cannot tell.
    Task<Config> load(Config config, QStringList held);
    Task<> save(Config config);
    /// The entries that the store may hold once the saves asked for so far, `config`'s included, are done.
    QStringList held(const Config& config);

private:
    struct Entry {
        QString key;
        /// What the store is known to hold; empty for no entry.
        std::optional<QString> stored;
        /// An empty password then stands for one that we could not read, and must not replace it.
        bool isUnreadable = false;
        bool hasWarned = false;
        /// Whether the store may hold a password that we wrote, which must then be read or removed.
        bool mayHoldOurs = false;
    };

    /// The password is none when the settings have no use for it.
    Task<QString> loadEntry(Entry* entry, std::optional<QString> password);
    Task<> saveEntry(Entry* entry, std::optional<QString> password);
    Task<> readEntry(Entry* entry);

    SecureStore& m_store;
    Entry m_dav{.key = "dav_password"};
    Entry m_chainProxy{.key = "chain_proxy_password"};
    TurnQueue m_turns;
};

} // namespace veltora
