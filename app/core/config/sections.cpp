#include "core/config/sections.h"

#include "base/error.h"

#include <QRegularExpression>

namespace veltora {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

/// Takes everything up to the first comma off `rest`.
std::string_view takeFirstPart(std::string_view& rest) {
    const std::string_view part = rest.substr(0, rest.find(','));
    rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    return trimmed(part);
}

std::string_view lastPartBeforeOptions(std::string_view rest) {
    for (auto comma = rest.rfind(','); comma != rest.npos; comma = rest.rfind(',')) {
        if (const std::string_view part = trimmed(rest.substr(comma + 1)); part != "no-resolve" && part != "src") {
            return part;
        }
        rest = rest.substr(0, comma);
    }
    return {};
}

template <class Item, class Container>
std::span<Item> spanOf(Container* container) {
    return container != nullptr ? std::span<Item>(container->begin(), container->end()) : std::span<Item>();
}

} // namespace

std::string normalizedKey(std::string_view key) {
    std::string normalized;
    if (std::ranges::all_of(key, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        // Most keys take this way, so a large profile is compared without the cost of Unicode tables.
        for (const char byte : key) {
            if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) {
                normalized += byte;
            } else if (byte >= 'A' && byte <= 'Z') {
                normalized += static_cast<char>(byte - 'A' + 'a');
            }
        }
        return normalized;
    }
    // The property as a whole, from the Unicode tables of PCRE2, since its code points are of many categories: the
    // Hangul fillers are letters, the variation selectors marks. White space is no letter or digit either.
    static const QRegularExpression leftOut(R"([^\p{L}\p{N}]|\p{Default_Ignorable_Code_Point})");
    if (!leftOut.isValid()) {
        throw Error("The Unicode tables of this system cannot tell the invisible characters: " + leftOut.errorString());
    }
    return toQString(key)
        .normalized(QString::NormalizationForm_KC)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_KC)
        .remove(leftOut)
        .toStdString();
}

bool isSpellingOf(std::string_view key, std::string_view ours) {
    return normalizedKey(key) == normalizedKey(ours);
}

std::size_t eraseSpellingsOf(json::object& object, std::string_view key, std::string_view kept) {
    const std::string normalized = normalizedKey(key);
    std::vector<std::string> keys;
    for (const auto& entry : object) {
        if (entry.key() != kept && normalizedKey(entry.key()) == normalized) {
            keys.emplace_back(entry.key());
        }
    }
    for (const std::string& spelling : keys) {
        object.stable_erase(spelling);
    }
    return keys.size();
}

std::vector<json::value*> valuesOfSpellings(json::object& object, std::string_view key) {
    const std::string normalized = normalizedKey(key);
    std::vector<json::value*> values;
    for (auto& entry : object) {
        if (normalizedKey(entry.key()) == normalized) {
            values.push_back(&entry.value());
        }
    }
    return values;
}

QString scalarText(const json::value& value) {
    if (value.is_string()) {
        return toQString(value.get_string());
    }
    return value.is_int64() ? QString::number(value.get_int64()) : QString();
}

QString textAt(const json::value& object, std::string_view key) {
    return scalarText(member(object, key));
}

std::span<const json::value> itemsAt(const json::object& object, std::string_view key) {
    return spanOf<const json::value>(member(object, key).if_array());
}

std::span<json::value> itemsAt(json::object& object, std::string_view key) {
    return spanOf<json::value>(object.contains(key) ? object.at(key).if_array() : nullptr);
}

std::span<const json::key_value_pair> entriesAt(const json::object& object, std::string_view key) {
    return spanOf<const json::key_value_pair>(member(object, key).if_object());
}

std::span<json::key_value_pair> entriesAt(json::object& object, std::string_view key) {
    return spanOf<json::key_value_pair>(object.contains(key) ? object.at(key).if_object() : nullptr);
}

json::array& ensureList(json::object& object, std::string_view key) {
    json::value& value = object[key];
    return value.is_array() ? value.get_array() : value.emplace_array();
}

json::object& ensureMapping(json::object& object, std::string_view key) {
    json::value& value = object[key];
    return value.is_object() ? value.get_object() : value.emplace_object();
}

std::string_view ruleLineTarget(std::string_view line) {
    const std::string_view type = takeFirstPart(line);
    if (equalsIgnoringCase(type, "SUB-RULE")) {
        return {};
    }
    // The conditions of a logical rule, and a pattern, may hold commas themselves.
    if (equalsIgnoringCase(type.substr(type.rfind('-') + 1), "REGEX") || equalsIgnoringCase(type, "AND") ||
        equalsIgnoringCase(type, "OR") || equalsIgnoringCase(type, "NOT")) {
        return lastPartBeforeOptions(line);
    }
    if (!equalsIgnoringCase(type, "MATCH")) {
        takeFirstPart(line);
    }
    return takeFirstPart(line);
}

bool isMatchRuleLine(std::string_view line) {
    return equalsIgnoringCase(takeFirstPart(line), "MATCH");
}

bool isRuleSetLine(std::string_view line, std::string_view provider) {
    return equalsIgnoringCase(takeFirstPart(line), "RULE-SET") && takeFirstPart(line) == provider;
}

} // namespace veltora
