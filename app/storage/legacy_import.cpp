/*
 * Turns the old settings object into `MigrationData`: keys are renamed, then scripts, rules and
 * profiles are taken out of it and become records with new ids. What remains of the object becomes
 * the new config map. Scripts and global rules must be imported before profiles, which refer to
 * them by old ids that are looked up in the `IdMap`s. Script and profile files are written along
 * the way.
 */
#include "storage/legacy_import.h"

#include "base/async.h"
#include "base/files.h"
#include "base/record_json.h"

#include <QFileInfo>

namespace veltora {
namespace {

/// Removes the key and gives its value; null when it is missing.
json::value take(json::object& object, std::string_view key) {
    json::value value = member(object, key);
    // A plain `erase` would move the last key into the gap; this keeps the remaining keys in
    // order.
    object.stable_erase(key);
    return value;
}

void putUnlessNull(json::object& object, std::string_view key, json::value value) {
    // A null leaves the target as it was, so a missing old key cannot wipe out a value already
    // stored under the new name.
    if (!value.is_null()) {
        object[key] = std::move(value);
    }
}

template <class T = json::object>
QList<T> listOf(const json::value& value) {
    return value.is_null() ? QList<T>() : fromJson<QList<T>>(value);
}

void renameKeys(json::object& map) {
    putUnlessNull(map, "davProps", take(map, "dav"));
    putUnlessNull(map, "proxiesStyleProps", take(map, "proxiesStyle"));

    json::value appSetting = take(map, "appSetting");
    // Anything but an object skips the inner rename and is moved as it is. `recoveryStrategy` is
    // copied, so it also stays under its old name.
    if (auto* settings = appSetting.if_object()) {
        putUnlessNull(*settings, "restoreStrategy", member(*settings, "recoveryStrategy"));
    }
    putUnlessNull(map, "appSettingProps", appSetting);

    auto vpn = fromJson<std::optional<json::object>>(member(map, "vpnProps")).value_or(json::object());
    // The last value found wins. In falling priority: `accessControlProps` of the map,
    // `accessControl` of the map, `accessControl` of the VPN settings, and their own
    // `accessControlProps` only when the other three are missing.
    for (const char* key : {"accessControl", "accessControlProps"}) {
        putUnlessNull(vpn, "accessControlProps", take(vpn, key));
        putUnlessNull(vpn, "accessControlProps", take(map, key));
    }
    map["vpnProps"] = vpn;
}

/// An old id is a text or a number.
QString idTextOf(const json::value& id) {
    // The text "12" and the number 12 both give 12, so a reference finds its target even when the
    // two were stored differently.
    return id.is_string() ? fromJson<QString>(id) : jsonText(id);
}

/// The new ids of one kind of thing.
class IdMap {
public:
    Id renew(const json::value& oldId) {
        const Id id = nextSnowflakeId();
        m_ids.insert(idTextOf(oldId), id);
        return id;
    }

    // An unknown id gives none, just as a missing one does, so a dangling reference is dropped.
    std::optional<Id> find(const json::value& oldId) const {
        return oldId.is_null() ? std::nullopt : m_ids.find(idTextOf(oldId));
    }

private:
    OrderedMap<QString, Id> m_ids;
};

void copyLegacyProfileFile(const AppPaths& paths, const QString& oldId, Id newId) {
    // An id that would name a file anywhere else names none.
    const bool isFileName = !oldId.contains('/') && !oldId.contains(QChar::Null);
    const QString oldPath = paths.profilesDirectoryPath() + '/' + oldId + ".yaml";
    const bool exists = isFileName && QFileInfo(oldPath).isFile();
    // A profile without an old file gets an empty one under its new id.
    writeFileCreating(paths.profileFilePath(newId), exists ? readFile(oldPath) : QByteArray());
}

// Good for one run, since the id maps and `m_data` only fill up.
class LegacyImport {
public:
    LegacyImport(AppPaths paths, QDateTime now) : m_paths(std::move(paths)), m_now(std::move(now)) {}

    MigrationData run(json::object map) {
        renameKeys(map);
        for (const json::object& script : listOf(take(map, "scripts"))) {
            importScript(script);
        }
        for (const json::object& rule : listOf(take(map, "rules"))) {
            // The link names no profile, which makes the rule a global one. Its new id is
            // remembered so that profiles can disable it later.
            importRule(rule, {.ruleId = m_globalRuleIds.renew(member(rule, "id"))});
        }
        for (const json::object& profile : listOf(take(map, "profiles"))) {
            importProfile(profile);
        }
        // Possible only now that every profile has its new id.
        map["currentProfileId"] = toJson(m_profileIds.find(member(map, "currentProfileId")));
        m_data.configMap = std::move(map);
        return m_data;
    }

private:
    void importScript(const json::object& old) {
        const Script script{.id = m_scriptIds.renew(member(old, "id")),
                            .label = fromJsonOr<QString>(member(old, "label")),
                            .lastUpdateTime = fromJsonOr(member(old, "lastUpdateTime"), m_now)};
        // The content has no fallback, unlike the label and the time. The file is written first,
        // so a script whose file fails is not added to the data.
        writeFileCreating(m_paths.scriptFilePath(script.id), fromJson<QString>(member(old, "content")).toUtf8());
        m_data.scripts.append(script);
    }

    void importRule(const json::object& old, const ProfileRuleLink& link) {
        m_data.rules.append(parseRuleLine(fromJson<QString>(member(old, "value")), link.ruleId));
        m_data.links.append(link);
    }

    void importProfile(json::object old) {
        // Kept aside because `old` is about to get the new id, while the profile's file is still
        // found by the old one.
        const json::value oldId = member(old, "id");
        const Id id = m_profileIds.renew(oldId);
        old["id"] = id;
        old["scriptId"] = toJson(m_scriptIds.find(member(old, "scriptId")));
        m_data.profiles.append(readRecord<Profile>(old));
        copyLegacyProfileFile(m_paths, idTextOf(oldId), id);

        for (const json::object& rule : listOf(member(old, "addedRules"))) {
            // These ids stay out of `m_globalRuleIds`, as the rule belongs to this profile alone.
            importRule(rule, {.profileId = id, .ruleId = nextSnowflakeId(), .scene = RuleScene::added});
        }
        for (const json::value& oldRuleId : listOf<json::value>(member(old, "disabledRuleIds"))) {
            // Disabling copies no rule. If global rule 5 was renewed to 900, the profile gets a
            // `disabled` link to 900; an id that matches no global rule is skipped.
            if (const auto ruleId = m_globalRuleIds.find(oldRuleId)) {
                m_data.links.append({.profileId = id, .ruleId = *ruleId, .scene = RuleScene::disabled});
            }
        }
    }

    AppPaths m_paths;
    QDateTime m_now;
    IdMap m_scriptIds;
    IdMap m_globalRuleIds;
    IdMap m_profileIds;
    MigrationData m_data;
};

} // namespace

Task<MigrationData> runLegacyMigration(const AppPaths& paths, const json::object& configMap, const QDateTime& now) {
    // Captures copies, since the caller's objects may be gone by the time this runs.
    return inBackground([=] { return LegacyImport(paths, now).run(configMap); });
}

} // namespace veltora
