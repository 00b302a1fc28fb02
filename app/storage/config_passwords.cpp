/*
 * Moves two passwords between the settings and the secure store, with an Entry for each that
 * remembers what the store is known to hold. load and save each wait for a turn in one queue and
 * then handle both entries. saveEntry skips the store when there is nothing to change, and
 * readEntry is asked only when the settings carry no password. held does not wait for a turn, so
 * it can name an entry before its write has begun.
 */
#include "storage/config_passwords.h"

#include "base/log.h"

namespace veltora {
namespace {

std::optional<QString> davPasswordOf(const Config& config) {
    return config.davProps ? std::optional(config.davProps->password) : std::nullopt;
}

// A default record gives none, while a changed one without a password gives an empty text;
// saveEntry and loadEntry tell the two apart.
std::optional<QString> chainProxyPasswordOf(const Config& config) {
    const ChainProxyProps& proxy = config.networkProps.chainProxy;
    return proxy != ChainProxyProps() ? std::optional(proxy.password) : std::nullopt;
}

} // namespace

Task<Config> ConfigPasswords::load(Config config, QStringList held) {
    // Done before the wait, so that a call of held() while this load is queued already counts
    // these entries. A key missing from `held` lowers no flag.
    for (Entry* entry : {&m_dav, &m_chainProxy}) {
        entry->mayHoldOurs = entry->mayHoldOurs || held.contains(entry->key);
    }
    const auto turn = co_await m_turns.wait();
    // Both at once, so that a store which does not answer is waited for only once.
    auto dav = loadEntry(&m_dav, davPasswordOf(config));
    config.networkProps.chainProxy.password = co_await loadEntry(&m_chainProxy, chainProxyPasswordOf(config));
    if (config.davProps) {
        config.davProps->password = co_await dav;
    }
    co_return config;
}

QStringList ConfigPasswords::held(const Config& config) {
    QStringList keys;
    for (const auto& [entry, password] :
         {std::pair(&m_dav, davPasswordOf(config)), std::pair(&m_chainProxy, chainProxyPasswordOf(config))}) {
        // Clearing a password does not lower the flag, so the key stays listed until the store is
        // found empty or the removal has succeeded.
        entry->mayHoldOurs = entry->mayHoldOurs || !password.value_or(QString()).isEmpty();
        if (entry->mayHoldOurs) {
            keys << entry->key;
        }
    }
    return keys;
}

Task<> ConfigPasswords::save(Config config) {
    const auto turn = co_await m_turns.wait();
    auto dav = saveEntry(&m_dav, davPasswordOf(config));
    co_await saveEntry(&m_chainProxy, chainProxyPasswordOf(config));
    co_await dav;
}

Task<QString> ConfigPasswords::loadEntry(Entry* entry, std::optional<QString> password) {
    if (!password && !entry->mayHoldOurs) {
        co_return QString();
    }
    // The settings' own password wins over the stored one, and is returned even when the store
    // refuses it.
    if (password && !password->isEmpty()) {
        co_await saveEntry(entry, password);
        co_return *password;
    }
    co_await readEntry(entry);
    co_return entry->stored.value_or(QString());
}

// A missing entry becomes an empty text in `stored`, which means known to be empty; none means not
// known.
Task<> ConfigPasswords::readEntry(Entry* entry) {
    try {
        entry->stored = (co_await m_store.read(entry->key)).value_or(QString());
        entry->mayHoldOurs = !entry->stored->isEmpty();
    } catch (const Error& error) {
        entry->isUnreadable = true;
        writeLog(QString("Cannot read %1: %2").arg(entry->key, errorText(error)), LogLevel::warning);
    }
}

Task<> ConfigPasswords::saveEntry(Entry* entry, std::optional<QString> password) {
    const QString wanted = password.value_or(QString());
    // An entry that we neither read nor wrote belongs to settings that were cleared; it is not brought back.
    const bool wasNeverNeeded = !password && !entry->stored && !entry->mayHoldOurs;
    // With "a" stored and "a" wanted, nothing is done; with "a" stored and no password, `wanted`
    // is empty and the entry is removed. After a failed read, only a password that is not empty
    // gets past this.
    if (entry->stored == wanted || wasNeverNeeded || (entry->isUnreadable && wanted.isEmpty())) {
        co_return;
    }
    try {
        entry->stored.reset(); // An operation that timed out may still take effect.
        // Raised before the store is asked, so that after a failure held() still names the key and
        // the entry does not count as never needed.
        entry->mayHoldOurs = true;
        // Success rebuilds the entry, which also resets isUnreadable and hasWarned, so a later
        // failure is logged again.
        co_await (wanted.isEmpty() ? m_store.remove(entry->key) : m_store.write(entry->key, wanted));
        *entry = {.key = entry->key, .stored = wanted, .mayHoldOurs = !wanted.isEmpty()};
    } catch (const Error& error) {
        // Every later save tries again.
        if (!std::exchange(entry->hasWarned, true)) {
            writeLog(QString("Cannot save %1, so it lasts for this run only: %2").arg(entry->key, errorText(error)),
                     LogLevel::warning);
        }
    }
}

} // namespace veltora
