#include "core/config/yaml_writer.h"

#include "base/error.h"
#include "core/config/sections.h"

#include <QLocale>
#include <yaml.h>

#include <array>
#include <cmath>
#include <cstring>

namespace veltora {
namespace {

using namespace std::string_view_literals;

/// Whether some reader would take the bare text for a number, a date, a flag, null or a merge.
bool looksLikeAnotherType(std::string_view text) {
    static constexpr std::array keywords{"y"sv,    "n"sv,     "yes"sv,  "no"sv, "on"sv, "off"sv,
                                         "true"sv, "false"sv, "null"sv, "~"sv,  "<<"sv, "="sv};
    if (text.empty() || "0123456789+-."sv.find(text.front()) != std::string_view::npos) {
        return true;
    }
    return std::ranges::any_of(keywords, std::bind_front(equalsIgnoringCase, text));
}

/// Line breaks are safest as escapes, and `makeEmojiReadable` must find "\U" nowhere but between double quotes.
bool needsEscapes(std::string_view text) {
    static constexpr std::array parts{"\n"sv, "\u0085"sv, "\u2028"sv, "\u2029"sv, "\\U"sv};
    return std::ranges::any_of(parts, [text](std::string_view part) { return text.find(part) != text.npos; });
}

/// With a point even before an exponent, which YAML 1.1 requires.
QByteArray realText(double number) {
    if (std::isinf(number)) {
        return number > 0 ? ".inf" : "-.inf";
    }
    QByteArray text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    return text.contains('.') ? text : text.insert(text.contains('e') ? text.indexOf('e') : text.size(), ".0");
}

/// libyaml writes every character beyond U+FFFF as "\U0001F600", although YAML allows it as it is. The character is
/// shorter than its escape, so this works in place.
void makeEmojiReadable(QByteArray& yaml) {
    constexpr qsizetype digitCount = 8;
    char* end = yaml.data();
    const auto keep = [&end](QByteArrayView bytes) {
        std::memmove(end, bytes.data(), bytes.size());
        end += bytes.size();
    };
    qsizetype kept = 0;
    for (qsizetype at = yaml.indexOf('\\'); at >= 0; at = yaml.indexOf('\\', std::max(at + 2, kept))) {
        if (yaml.at(at + 1) == 'U') {
            const char32_t character = yaml.sliced(at + 2, digitCount).toUInt(nullptr, 16);
            keep(QByteArrayView(yaml).sliced(kept, at - kept));
            keep(QString::fromUcs4(&character, 1).toUtf8());
            kept = at + 2 + digitCount;
        }
    }
    keep(QByteArrayView(yaml).sliced(kept));
    yaml.truncate(end - yaml.constData());
}

class Emitter {
public:
    Emitter() {
        yaml_emitter_initialize(&m_emitter);
        yaml_emitter_set_unicode(&m_emitter, 1);
        yaml_emitter_set_width(&m_emitter, -1);
        yaml_emitter_set_output(&m_emitter, append, &m_output);
    }
    ~Emitter() { yaml_emitter_delete(&m_emitter); }
    Q_DISABLE_COPY_MOVE(Emitter)

    QByteArray writeDocument(const json::object& document) {
        put(yaml_stream_start_event_initialize, YAML_UTF8_ENCODING);
        put(yaml_document_start_event_initialize, nullptr, nullptr, nullptr, implicit);
        write(document);
        put(yaml_document_end_event_initialize, implicit);
        put(yaml_stream_end_event_initialize);
        return std::move(m_output);
    }

private:
    static constexpr int implicit = 1;

    static int append(void* output, unsigned char* bytes, std::size_t size) {
        static_cast<QByteArray*>(output)->append(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
        return 1;
    }

    void put(auto initialize, auto... arguments) {
        yaml_event_t event;
        if (initialize(&event, arguments...) == 0 || yaml_emitter_emit(&m_emitter, &event) == 0) {
            throw Error(QString("Cannot write YAML: ") + (m_emitter.problem ? m_emitter.problem : "invalid UTF-8"));
        }
    }

    void putScalar(QByteArrayView text, yaml_scalar_style_t style = YAML_PLAIN_SCALAR_STYLE) {
        put(yaml_scalar_event_initialize, nullptr, nullptr, reinterpret_cast<const yaml_char_t*>(text.data()),
            static_cast<int>(text.size()), implicit, implicit, style);
    }

    void writeText(std::string_view text) {
        // libyaml quotes by itself what would break the syntax.
        const bool isQuoted = looksLikeAnotherType(text) || needsEscapes(text);
        putScalar(text, isQuoted ? YAML_DOUBLE_QUOTED_SCALAR_STYLE : YAML_ANY_SCALAR_STYLE);
    }

    void write(const json::object& object) {
        put(yaml_mapping_start_event_initialize, nullptr, nullptr, implicit, YAML_BLOCK_MAPPING_STYLE);
        for (const auto& entry : object) {
            writeText(entry.key());
            write(entry.value());
        }
        put(yaml_mapping_end_event_initialize);
    }

    void write(const json::array& array) {
        put(yaml_sequence_start_event_initialize, nullptr, nullptr, implicit, YAML_BLOCK_SEQUENCE_STYLE);
        for (const json::value& item : array) {
            write(item);
        }
        put(yaml_sequence_end_event_initialize);
    }

    void write(const json::value& value) {
        switch (value.kind()) {
        case json::kind::object:
            return write(value.get_object());
        case json::kind::array:
            return write(value.get_array());
        case json::kind::string:
            return writeText(value.get_string());
        case json::kind::double_:
            return putScalar(realText(value.get_double()));
        case json::kind::int64:
            return putScalar(QByteArray::number(value.get_int64()));
        case json::kind::uint64:
            return putScalar(QByteArray::number(value.get_uint64()));
        case json::kind::bool_:
            return putScalar(value.get_bool() ? "true" : "false");
        case json::kind::null:
            return putScalar("null");
        }
    }

    yaml_emitter_t m_emitter{};
    QByteArray m_output;
};

} // namespace

QByteArray yamlOf(const json::object& document) {
    QByteArray yaml = Emitter().writeDocument(document);
    makeEmojiReadable(yaml);
    return yaml;
}

} // namespace veltora
