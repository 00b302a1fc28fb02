// The configuration generator's fixture: profiles are written as YAML and what is generated is read back, both by the
// stand-in core; and the spellings in which a profile could hide a key.
#pragma once

#include "base/record_json.h"
#include "core/config/generator.h"
#include "stand_in.h"

#include <QRegularExpression>

namespace veltora::test {

struct MarkedProfile;

/// Profiles are given as YAML, and what is generated is read back or run, both by the stand-in core.
struct Generator : StandIn {
    GenerationParams params{.homeDirectory = home.paths.home,
                            .providersDirectory = home.paths.providersDirectoryPath(7),
                            .settings = {.mixedPort = port}};
    GeneratedConfig generated;
    json::object config;

    /// Fails for each mark of the profile's that reaches the core.
    void generate(const MarkedProfile& marked);
    void generate(const QString& profile) {
        params.profile = await(core.getConfig(write("profile.yaml", profile)));
        generated = generateCoreConfig(params);
        config = *await(core.getConfig(write("config.yaml", generated.yaml)));
    }

    QString at(const char* pointer) const {
        json::error_code missing;
        const json::value whole = config;
        const json::value* found = whole.find_pointer(pointer, missing);
        return found == nullptr ? "(missing)" : found->is_string() ? fromJson<QString>(*found) : jsonText(*found);
    }
    QStringList rules() const { return fromJson<QStringList>(config.at("rules")); }
};

inline QStringList keysOf(const json::object& object) {
    return mapped(object, [](const auto& entry) { return toQString(entry.key()); });
}

/// Every way in which a profile could spell `key` so that some reader takes it for that key, the key itself first.
inline QStringList spellingsOf(const QString& key) {
    const auto capital = [](QString word) { return word.left(1).toUpper() + word.mid(1); };
    const auto with = [](QString text, const char* character) { return text.replace('-', QString(character)); };
    const QStringList words = key.split('-');
    const QString camel = words.first() + mapped(words.mid(1), capital).join("");
    QString fullWidth;
    for (const QChar character : key) {
        fullWidth += character.isLetterOrNumber() ? QChar(character.unicode() - 0x20 + 0xFF00) : character;
    }
    QStringList spellings{key,
                          key.toUpper(),
                          capital(key),
                          mapped(words, capital).join('-'),
                          camel,
                          capital(camel),
                          with(key, "_").toUpper(),
                          fullWidth,
                          key + '_',
                          '_' + key,
                          QString(key).remove('-'),
                          ' ' + mapped(words, capital).join('_') + "\u200b"};
    for (const char* blank : {" ", "\t", "\u00a0", "\u3000", "\u200b", "\ufeff", "\u2060"}) {
        spellings << blank + key << key + blank;
    }
    spellings << QString(key).insert(1, QString("\u200d")) << QString(key).insert(1, QString("\u00ad"));
    for (const char* hyphen : {"\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015", "\u2212", "\ufe58", "\ufe63",
                               "\uff0d", "_", "__"}) {
        spellings << with(key, hyphen);
    }
    spellings.removeDuplicates();
    return spellings;
}

/// A profile in which each value of the profile's own is marked "theirs", with what names it.
struct MarkedProfile {
    json::object profile;
    QStringList spellings;

    /// Text that holds the mark of `spelling`.
    std::string theirs(const QString& spelling, const char* format = "%1") {
        spellings << spelling;
        return QString(format).arg("theirs-" + QString::number(spellings.size() - 1)).toStdString();
    }
    /// Sets every spelling of `key` but its own `exact` one in `object`, each with a marked value.
    void spell(json::object& object, const QString& key, const char* format = "%1", bool exact = true) {
        for (const QString& spelling : spellingsOf(key).mid(exact ? 0 : 1)) {
            object[spelling.toStdString()] = json::string(theirs(spelling, format));
        }
    }
    /// The spellings whose value reached `yaml`, as readable text.
    QStringList leakedInto(const QByteArray& yaml) const {
        static const QRegularExpression mark("theirs-([0-9]+)");
        QStringList leaked;
        for (const auto& match : mark.globalMatch(QString::fromUtf8(yaml))) {
            leaked << jsonText(toJson(spellings.value(match.captured(1).toInt())));
        }
        leaked.removeDuplicates();
        return leaked;
    }
};

inline void Generator::generate(const MarkedProfile& marked) {
    params.profile = std::make_shared<const json::object>(marked.profile);
    generated = generateCoreConfig(params);
    const QStringList leaked = marked.leakedInto(generated.yaml);
    EXPECT_TRUE(leaked.isEmpty()) << leaked.size() << " of " << marked.spellings.size() << " reached the core:\n"
                                  << leaked.join('\n').toStdString();
    config = *await(core.getConfig(write("config.yaml", generated.yaml)));
}

} // namespace veltora::test
