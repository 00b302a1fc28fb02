// Tolerant access to the parts of a configuration, any of which may be missing or of the wrong type.
#pragma once

#include "base/json.h"

#include <QStringList>

#include <span>

namespace veltora {

/// For ASCII keywords.
inline bool equalsIgnoringCase(std::string_view text, std::string_view keyword) {
    return text.size() == keyword.size() && QByteArrayView(text).compare(keyword, Qt::CaseInsensitive) == 0;
}

/// The one form in which every key is compared: its letters and digits alone, in their compatibility form and case
/// folded, without the default-ignorable code points (which include letters), so that "External_Controller",
/// "externalController", "external\u2011controller " and "secret\u3164" read as "externalcontroller" and "secret". A
/// profile could spell a key of ours in any of these ways so that its own value stands beside ours, and a reader of
/// the core's may take any of them for the key. The core's own keys are letters, digits and hyphens.
std::string normalizedKey(std::string_view key);
bool isSpellingOf(std::string_view key, std::string_view ours);

/// Erases every spelling of `key` from `object`, except one spelled exactly `kept`, and tells how many it erased.
std::size_t eraseSpellingsOf(json::object& object, std::string_view key, std::string_view kept = {});
/// Erases every spelling of `key` but `key` itself.
inline std::size_t keepOwnSpelling(json::object& object, std::string_view key) {
    return eraseSpellingsOf(object, key, key);
}

/// The values of every spelling of `key`.
std::vector<json::value*> valuesOfSpellings(json::object& object, std::string_view key);

/// A text, or the digits of a number: YAML makes one of a name such as 2024. Empty for anything else.
QString scalarText(const json::value& value);
QString textAt(const json::value& object, std::string_view key);

/// The items of the list under `key`; none when there is no such list.
std::span<const json::value> itemsAt(const json::object& object, std::string_view key);
std::span<json::value> itemsAt(json::object& object, std::string_view key);

/// The entries of the mapping under `key`; none when there is no such mapping.
std::span<const json::key_value_pair> entriesAt(const json::object& object, std::string_view key);
std::span<json::key_value_pair> entriesAt(json::object& object, std::string_view key);

/// The list or mapping under `key`, which is made when something else or nothing is there.
json::array& ensureList(json::object& object, std::string_view key);
json::object& ensureMapping(json::object& object, std::string_view key);

/// Where in a rule line the node or group is named that its traffic goes to. Empty for a SUB-RULE and a broken line.
std::string_view ruleLineTarget(std::string_view line);
bool isMatchRuleLine(std::string_view line);
/// Whether the line is a RULE-SET rule on the rule provider `provider`.
bool isRuleSetLine(std::string_view line, std::string_view provider);

} // namespace veltora
