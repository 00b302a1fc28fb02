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

/// A key as it reads once its case is folded and the blanks around it are gone, which is how a profile could spell a
/// key of ours that we replace or drop so that its own stands beside ours.
QString foldedKey(std::string_view key);

/// Erases every key of `object` whose folded form is `folded`, except one spelled exactly `kept`.
void eraseSpellingsOf(json::object& object, const QString& folded, std::string_view kept = {});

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
