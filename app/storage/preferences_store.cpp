/*
 * Holds the preferences file in memory as one JSON object, loaded once in the background, and
 * writes the whole file again after each change. Operations first wait for that load. If it
 * failed, `m_values` stays none and `change` does nothing, so a file that could not be read is not
 * overwritten. The config is kept as a JSON text under one key, and its passwords go through
 * `m_passwords`.
 */
#include "storage/preferences_store.h"

#include "base/files.h"
#include "base/log.h"

#include <filesystem>

namespace veltora {
namespace {

constexpr const char* versionKey = "version";
constexpr const char* configKey = "config";
constexpr const char* legacyClashConfigKey = "clash_config";
constexpr const char* heldPasswordsKey = "stored_passwords";

std::optional<json::object> readValues(const QString& path) {
    try {
        // Unlike Qt's, this check fails when it cannot tell, rather than pass the file off as missing.
        const bool exists = std::filesystem::exists(QFile::encodeName(path).toStdString());
        // A missing file counts as an empty object, which may be filled and saved; only a failure
        // gives none, which blocks writing.
        return exists ? parseJsonObject(readFile(path)) : json::object();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

json::value storedFormOf(const Config& config) {
    // The settings are a text inside the outer JSON, not a nested object: {"a":1} is stored as
    // "{\"a\":1}". `readObjectText` undoes this.
    return toJson(jsonText(configToJson(config)));
}

} // namespace

PreferencesStore::PreferencesStore(const AppPaths& paths, SecureStore& secureStore)
    : m_path(paths.preferencesPath()), m_passwords(secureStore) {
    spawn(load());
}

Task<> PreferencesStore::load() {
    m_values = co_await inBackground([path = m_path] { return readValues(path); });
    // Completed after a failed load too, so that waiting callers go on and learn of it from
    // `isLoaded`.
    m_readiness.complete();
}

Task<bool> PreferencesStore::isLoaded() {
    co_await m_readiness.task();
    co_return m_values.has_value();
}

Task<> PreferencesStore::clearPreferences() {
    return change([](json::object& values) { values.clear(); });
}

Task<int> PreferencesStore::readVersion() {
    co_return (co_await read<int>(versionKey)).value_or(0);
}

Task<std::optional<json::object>> PreferencesStore::readConfigMap() {
    return readObjectText(configKey);
}

Task<std::optional<json::object>> PreferencesStore::readLegacyClashConfig() {
    return readObjectText(legacyClashConfigKey);
}

Task<Config> PreferencesStore::loadPasswords(Config config) {
    const QStringList held = (co_await read<QStringList>(heldPasswordsKey)).value_or(QStringList());
    co_return co_await m_passwords.load(std::move(config), held);
}

json::object PreferencesStore::storedChangesOf(const Config& config) {
    const QStringList held = m_passwords.held(config);
    // An empty list becomes null, which makes `writeAll` remove the key.
    return {{configKey, storedFormOf(config)}, {heldPasswordsKey, held.isEmpty() ? json::value() : toJson(held)}};
}

Task<bool> PreferencesStore::saveConfigToPreferences(Config config) {
    if (!co_await isLoaded()) {
        co_return false;
    }
    json::object changes = storedChangesOf(config);
    auto passwords = m_passwords.save(config);
    bool isSaved = true;
    try {
        co_await writeAll(std::move(changes));
    } catch (const Error& error) {
        isSaved = false;
        writeLog("Cannot save the settings", error);
    }
    // Reached after a failed write as well, because the error was caught: the password save is
    // over before the caller gets its answer.
    co_await passwords;
    co_return isSaved;
}

Task<> PreferencesStore::saveMigratedConfig(Config config) {
    json::object changes{{versionKey, currentVersion}};
    // Three cases follow. A config that reads as an object is replaced, and the legacy one is
    // removed. With no config at all, the new one is written. A config that is stored but gives no
    // object is left untouched together with the legacy one, and only the version changes.
    const bool hasConfigMap = (co_await readConfigMap()).has_value();
    const bool hasConfigText = (co_await read<json::value>(configKey)).has_value();
    if (hasConfigMap) {
        changes[legacyClashConfigKey] = nullptr;
    }
    if (hasConfigMap || !hasConfigText) {
        for (const auto& [key, value] : storedChangesOf(config)) {
            changes[key] = value;
        }
    }
    co_await writeAll(std::move(changes));
}

Task<std::optional<json::object>> PreferencesStore::readObjectText(QString key) {
    co_return parseJsonObject((co_await read<QString>(key)).value_or(QString()).toUtf8());
}

Task<> PreferencesStore::writeAll(json::object changes) {
    return change([changes = std::move(changes)](json::object& values) {
        for (const auto& [key, value] : changes) {
            // Null is the mark for removal, so a change set cannot store a null.
            if (value.is_null()) {
                values.stable_erase(key);
            } else {
                values[key] = value;
            }
        }
    });
}

Task<> PreferencesStore::change(std::function<void(json::object&)> edit) {
    if (!co_await isLoaded()) {
        co_return;
    }
    // The edit is made before waiting, and the copy for the file is taken once the turn has come.
    // If two edits arrive during an earlier write, the first of their writes already holds both.
    // `turn` is kept until the write ends, so an older copy cannot land on top of a newer one.
    edit(*m_values);
    const auto turn = co_await m_writes.wait();
    co_await inBackground([path = m_path, values = *m_values] { writeFileCreating(path, jsonBytes(values)); });
}

} // namespace veltora
