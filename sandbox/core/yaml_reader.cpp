#include "yaml_reader.h"

#include "base/error.h"

#include <QRegularExpression>
#include <yaml.h>

#include <map>

namespace veltora::sandbox {
namespace {

constexpr int maxDepth = 100;
/// Aliases can blow a few lines up to any size.
constexpr qint64 maxValues = 5'000'000;

std::string_view viewOf(const yaml_char_t* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

/// The YAML 1.2 core schema, except that a number which would lose digits, such as 0123, stays a text.
json::value plainScalar(std::string_view text) {
    static const QRegularExpression integer(R"(\A[-+]?(0|[1-9]\d*|0x[[:xdigit:]]+)\z)");
    static const QRegularExpression real(R"(\A[-+]?(?=.*[.eE])((0|[1-9]\d*)(\.\d*)?|\.\d+)([eE][-+]?\d+)?\z)");
    if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL") {
        return nullptr;
    }
    if (text == "true" || text == "True" || text == "TRUE") {
        return true;
    }
    if (text == "false" || text == "False" || text == "FALSE") {
        return false;
    }
    bool isNumber = false;
    json::value number;
    if (text.find_first_of("+-.0123456789") == 0) {
        const QString digits = toQString(text);
        if (integer.match(digits).hasMatch()) {
            number = digits.toLongLong(&isNumber, 0);
        } else if (real.match(digits).hasMatch()) {
            number = digits.toDouble(&isNumber);
        }
    }
    return isNumber ? number : json::value(text);
}

class Reader {
public:
    explicit Reader(const QByteArray& text) {
        yaml_parser_initialize(&m_parser);
        yaml_parser_set_input_string(&m_parser, reinterpret_cast<const yaml_char_t*>(text.constData()), text.size());
    }
    ~Reader() {
        yaml_event_delete(&m_event);
        yaml_parser_delete(&m_parser);
    }
    Q_DISABLE_COPY_MOVE(Reader)

    json::value readDocument() {
        next();
        if (next() == YAML_STREAM_END_EVENT) {
            return nullptr;
        }
        next();
        json::value document = readValue(0);
        next(); // The document's end, and what follows it, must be well-formed too.
        next();
        return document;
    }

private:
    struct Anchored {
        json::value value;
        qint64 valueCount = 0;
    };

    [[noreturn]] static void fail(const yaml_mark_t& place, const QString& problem) {
        throw Error(QString("yaml: line %1: %2").arg(place.line + 1).arg(problem));
    }

    yaml_event_type_t next() {
        yaml_event_delete(&m_event);
        if (yaml_parser_parse(&m_parser, &m_event) == 0) {
            fail(m_parser.problem_mark, m_parser.problem);
        }
        return m_event.type;
    }

    std::string_view scalarText() const {
        return {reinterpret_cast<const char*>(m_event.data.scalar.value), m_event.data.scalar.length};
    }

    /// The value that starts with the current event.
    json::value readValue(int depth) {
        if (depth > maxDepth || ++m_valueCount > maxValues) {
            fail(m_event.start_mark, "the document is too large or too deeply nested");
        }
        // Every kind of event that starts a value has the anchor's name as its first field.
        const std::string anchor(viewOf(m_event.data.alias.anchor));
        if (m_event.type == YAML_ALIAS_EVENT) {
            return resolve(anchor);
        }
        const qint64 countBefore = m_valueCount;
        json::value value = m_event.type == YAML_SCALAR_EVENT           ? readScalar()
                            : m_event.type == YAML_SEQUENCE_START_EVENT ? readSequence(depth + 1)
                                                                        : readMapping(depth + 1);
        if (!anchor.empty()) {
            m_anchors[anchor] = {.value = value, .valueCount = m_valueCount - countBefore};
        }
        return value;
    }

    json::value resolve(const std::string& anchor) {
        const auto found = m_anchors.find(anchor);
        if (found == m_anchors.end()) {
            fail(m_event.start_mark, "unknown anchor '" + toQString(anchor) + "'");
        }
        m_valueCount += found->second.valueCount;
        return found->second.value;
    }

    json::value readScalar() const {
        const std::string_view tag = viewOf(m_event.data.scalar.tag);
        const bool isText = tag.empty() ? m_event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE : tag == YAML_STR_TAG;
        return isText ? json::value(scalarText()) : plainScalar(scalarText());
    }

    json::value readSequence(int depth) {
        json::array items;
        while (next() != YAML_SEQUENCE_END_EVENT) {
            items.push_back(readValue(depth));
        }
        return items;
    }

    json::value readMapping(int depth) {
        json::object mapping;
        QSet<QByteArray> ownKeys;
        while (next() != YAML_MAPPING_END_EVENT) {
            if (m_event.type != YAML_SCALAR_EVENT) {
                fail(m_event.start_mark, "a key must be a scalar");
            }
            const QByteArray key(scalarText().data(), static_cast<qsizetype>(scalarText().size()));
            const bool isMerge = key == "<<" && m_event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
            if (!isMerge && ownKeys.contains(key)) {
                fail(m_event.start_mark, "key \"" + QString::fromUtf8(key) + "\" is already defined");
            }
            ownKeys.insert(key);
            next();
            if (isMerge) {
                merge(mapping, readValue(depth));
            } else {
                mapping.insert_or_assign(key.toStdString(), readValue(depth));
            }
        }
        return mapping;
    }

    /// What the mapping has already wins.
    void merge(json::object& mapping, const json::value& source) const {
        if (source.is_object()) {
            for (const auto& [key, value] : source.get_object()) {
                mapping.emplace(key, value);
            }
        } else if (source.is_array()) {
            for (const json::value& part : source.get_array()) {
                merge(mapping, part);
            }
        } else {
            fail(m_event.start_mark, "only mappings can be merged");
        }
    }

    yaml_parser_t m_parser{};
    yaml_event_t m_event{};
    std::map<std::string, Anchored> m_anchors;
    qint64 m_valueCount = 0;
};

} // namespace

json::object parseYamlMapping(const QByteArray& text) {
    json::value document = Reader(text).readDocument();
    if (!document.is_null() && !document.is_object()) {
        throw Error("yaml: the document is not a mapping");
    }
    return document.is_null() ? json::object() : std::move(document.get_object());
}

} // namespace veltora::sandbox
