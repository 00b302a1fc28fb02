// The key-value preferences, and the settings that are kept in them.
#pragma once

#include "base/app_paths.h"
#include "base/record_json.h"
#include "storage/config_passwords.h"

namespace veltora {

/// One JSON object in one file, which is replaced atomically and off the UI thread. Changes take effect in the order
/// they were asked for. When the file cannot be loaded, reads yield nothing and writes do nothing.
class PreferencesStore : public QObject {
public:
    static constexpr int currentVersion = 2;

    PreferencesStore(const AppPaths& paths, SecureStore& secureStore);

    /// A missing file counts as loaded.
    Task<bool> isLoaded();

    /// None when the key is missing or holds another type.
    template <class T>
    Task<std::optional<T>> read(QString key) {
        co_await m_readiness.task();
        co_return m_values ? fromJsonOr<std::optional<T>>(member(*m_values, key.toStdString())) : std::nullopt;
    }

    /// These fail when the file cannot be written. The change then holds for this run and goes with the next write.
    Task<> write(const QString& key, const auto& value) { return writeAll({{key.toStdString(), toJson(value)}}); }
    Task<> remove(const QString& key) { return write(key, json::value()); }
    /// Leaves the secure store as it is.
    Task<> clearPreferences();

    Task<int> readVersion();
    Task<std::optional<json::object>> readConfigMap();
    Task<std::optional<json::object>> readLegacyClashConfig();

    /// `config` with its passwords from the secure store.
    Task<Config> loadPasswords(Config config);

    /// Yields whether the file was written. The file does not wait for the secure store, which takes the passwords.
    Task<bool> saveConfigToPreferences(Config config);

    /// Saves the settings, marks them as current and drops the legacy ones, all in one write, so that no failure can
    /// leave the new layout under the old version. A stored text that is no JSON object is kept.
    Task<> saveMigratedConfig(Config config);

private:
    /// A null removes its key.
    Task<> writeAll(json::object changes);
    Task<> change(std::function<void(json::object&)> edit);
    Task<> load();
    Task<std::optional<json::object>> readObjectText(QString key);
    /// The settings with the names of the secure-store entries that they may have left, in one write.
    json::object storedChangesOf(const Config& config);

    QString m_path;
    ConfigPasswords m_passwords;
    std::optional<json::object> m_values;
    Completer<> m_readiness;
    TurnQueue m_writes;
};

} // namespace veltora
