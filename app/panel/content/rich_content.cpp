#include "panel/content/rich_content.h"

#include "base/on_demand_library.h"
#include "base/text.h"
#include "panel/loader_names.h"

#include <QRegularExpression>
#include <gumbo.h>

namespace veltora {
namespace {

constexpr auto anyCase = QRegularExpression::CaseInsensitiveOption;

/// Deeper markup is read as plain text: the HTML parser's time grows with the depth, and it frees its tree by
/// recursion.
constexpr int maxHtmlDepth = 256;

/// How the conversion treats an element. An earlier rule keeps its Markdown inside a later one: a picture inside a
/// link stays a picture, while a link inside bold text is only its text.
enum class Rule { none, skipped, image, link, heading, strong, emphasis, code };

/// The HTML parser, opened with the first HTML to convert.
struct Gumbo {
    decltype(&gumbo_parse_with_options) parseWithOptions = nullptr;
    decltype(&gumbo_destroy_output) destroyOutput = nullptr;
    decltype(&gumbo_get_attribute) getAttribute = nullptr;
    const GumboOptions* defaultOptions = nullptr;

    /// None when a library or one of its parts is missing. Taken once, by `boundOnce`.
    static std::optional<Gumbo> load() {
        const OnDemandLibrary library = OnDemandLibrary::ofSystem(VELTORA_GUMBO_LIBRARY);
        Gumbo gumbo;
        const bool isComplete = library.bind(gumbo.parseWithOptions, "gumbo_parse_with_options") &&
                                library.bind(gumbo.destroyOutput, "gumbo_destroy_output") &&
                                library.bind(gumbo.getAttribute, "gumbo_get_attribute") &&
                                library.bind(gumbo.defaultOptions, "kGumboDefaultOptions");
        return isComplete ? std::optional(gumbo) : std::nullopt;
    }
};

Rule ruleOf(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_TEMPLATE:
        return Rule::skipped;
    case GUMBO_TAG_IMG:
        return Rule::image;
    case GUMBO_TAG_A:
        return Rule::link;
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
        return Rule::heading;
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_B:
        return Rule::strong;
    case GUMBO_TAG_EM:
    case GUMBO_TAG_I:
        return Rule::emphasis;
    case GUMBO_TAG_CODE:
        return Rule::code;
    default:
        return Rule::none;
    }
}

bool endsLine(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_TR:
        return true;
    default:
        return false;
    }
}

QString attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = boundOnce<Gumbo>()->getAttribute(&element.attributes, name);
    return found != nullptr ? QString::fromUtf8(found->value).trimmed() : QString();
}

/// A link destination that no character of the address can end early.
QString destination(QString address) {
    return address.replace(' ', "%20").replace('(', "%28").replace(')', "%29").replace('<', "%3C").replace('>', "%3E");
}

/// What the text stands for literally, even where Markdown would read it as a tag or a reference.
QString literal(QString text) {
    return text.replace(QChar(0xa0), ' ').replace('\\', "\\\\").replace('<', "\\<").replace('&', "\\&");
}

/// The parser has decoded each reference once. What an "&amp;" spelled is read once more, as a decoding of the
/// named references in their usual order would: "&amp;lt;" stands for "<".
QString withSpelledReferencesDecoded(QString text) {
    if (!text.contains('&')) {
        return text;
    }
    static const std::pair<QString, QString> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}};
    for (const auto& [entity, character] : entities) {
        text.replace(entity, character, Qt::CaseInsensitive);
    }
    return decodeNumericReferences(text);
}

QString codeSpan(const QString& text) {
    const QString trimmed = text.simplified();
    if (trimmed.isEmpty()) {
        return {};
    }
    return trimmed.contains('`') ? "`` " + trimmed + " ``" : '`' + trimmed + '`';
}

/// `marker` around the text, with its outer blanks outside, since Markdown refuses emphasis that starts with one.
QString wrapped(const QString& text, const QString& marker) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return text;
    }
    const qsizetype start = text.indexOf(trimmed);
    return text.left(start) + marker + trimmed + marker + text.mid(start + trimmed.size());
}

/// Walks the tree without recursion, since hostile markup can nest deeply.
class MarkdownWriter {
public:
    QString write(const GumboNode* root) {
        m_stack.push_back({root, 0, 0, Rule::none});
        while (!m_stack.empty()) {
            Frame& frame = m_stack.back();
            const GumboVector* children = childrenOf(frame.node);
            if (children != nullptr && frame.next < children->length) {
                enter(static_cast<const GumboNode*>(children->data[frame.next++]));
            } else {
                const Frame done = frame;
                m_stack.pop_back();
                leave(done);
            }
        }
        return m_out;
    }

private:
    struct Frame {
        const GumboNode* node;
        unsigned next;
        qsizetype start;
        Rule rule;
    };

    static const GumboVector* childrenOf(const GumboNode* node) {
        if (node->type == GUMBO_NODE_DOCUMENT) {
            return &node->v.document.children;
        }
        return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE ? &node->v.element.children
                                                                                     : nullptr;
    }

    /// The earliest rule of an element around the current one: later rules show only their text inside it.
    Rule innermostRule() const {
        Rule rule = Rule::none;
        for (const Frame& frame : m_stack) {
            if (frame.rule != Rule::none && (rule == Rule::none || frame.rule < rule)) {
                rule = frame.rule;
            }
        }
        return rule;
    }

    bool applies(Rule rule) const {
        const Rule around = innermostRule();
        return around == Rule::none || rule < around;
    }

    void enter(const GumboNode* node) {
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA: {
            const QString text = withSpelledReferencesDecoded(QString::fromUtf8(node->v.text.text));
            m_out += innermostRule() == Rule::code ? text : literal(text);
            return;
        }
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            break;
        default:
            return;
        }
        const GumboElement& element = node->v.element;
        const Rule rule = ruleOf(element.tag);
        if (rule == Rule::skipped) {
            return;
        }
        if (rule == Rule::image) {
            writeImage(element);
            return;
        }
        switch (element.tag) {
        case GUMBO_TAG_BR:
            m_out += '\n';
            return;
        case GUMBO_TAG_HR:
            m_out += "\n---\n";
            return;
        case GUMBO_TAG_LI:
            m_out += "\n- ";
            break;
        default:
            break;
        }
        const bool hasLink = rule != Rule::link || !attribute(element, "href").isEmpty();
        m_stack.push_back({node, 0, m_out.size(), hasLink && applies(rule) ? rule : Rule::none});
    }

    void writeImage(const GumboElement& element) {
        const QString source = attribute(element, "src");
        if (source.isEmpty()) {
            return;
        }
        QString alternative = attribute(element, "alt").simplified();
        alternative.replace('\\', "\\\\").replace('[', "\\[").replace(']', "\\]");
        const QString image = "![" + alternative + "](" + destination(source) + ")";
        // Inside a link the picture is the link's text; elsewhere it stands on a line of its own.
        m_out += innermostRule() == Rule::link ? image : '\n' + image + '\n';
    }

    void leave(const Frame& frame) {
        if (frame.node->type != GUMBO_NODE_ELEMENT) {
            return;
        }
        const GumboElement& element = frame.node->v.element;
        if (frame.rule != Rule::none) {
            const QString inner = m_out.mid(frame.start);
            m_out.truncate(frame.start);
            m_out += rewritten(frame.rule, element, inner);
        }
        if (endsLine(element.tag)) {
            m_out += '\n';
        }
    }

    static QString rewritten(Rule rule, const GumboElement& element, const QString& inner) {
        switch (rule) {
        case Rule::link:
            return '[' + inner.simplified() + "](" + destination(attribute(element, "href")) + ')';
        case Rule::heading:
            return '\n' + QString(static_cast<int>(element.tag - GUMBO_TAG_H1) + 1, '#') + ' ' + inner.simplified() +
                   '\n';
        case Rule::strong:
            return wrapped(inner, "**");
        case Rule::emphasis:
            return wrapped(inner, "*");
        case Rule::code:
            return codeSpan(inner);
        default:
            return inner;
        }
    }

    std::vector<Frame> m_stack;
    QString m_out;
};

/// An upper bound of how deeply the markup nests, without parsing it.
int nestingOf(const QString& html) {
    static const QRegularExpression tag(R"(<(/?)([a-z][a-z0-9]*)[^<>]*?(/?)>)", anyCase);
    static const QStringList empty{"area",  "base", "br",   "col",    "embed", "hr", "img",
                                   "input", "link", "meta", "source", "track", "wbr"};
    int depth = 0;
    int deepest = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        if (!match.capturedView(1).isEmpty()) {
            depth = std::max(0, depth - 1);
        } else if (match.capturedView(3).isEmpty() && !empty.contains(match.captured(2).toLower())) {
            deepest = std::max(deepest, ++depth);
        }
    }
    return deepest;
}

QString normalisedLines(const QString& text) {
    static const QRegularExpression blanks("[\t ]+");
    QStringList lines;
    for (const QString& line : QString(text).replace(blanks, " ").split('\n')) {
        if (const QString trimmed = line.trimmed(); !trimmed.isEmpty()) {
            lines << trimmed;
        }
    }
    return lines.join('\n');
}

bool isWebUrl(const QUrl& url) {
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

std::optional<QUrl> parsed(const QString& address) {
    const QUrl url(address);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

} // namespace

bool looksLikeHtml(const QString& text) {
    // A tag ends at the next "<" as well, so that openings without an end are not each searched to the end.
    static const QRegularExpression detection(
        R"(<\s*/?\s*(?:p|div|span|br|img|a|ul|ol|li|h[1-6]|table|thead|tbody|tr|th|td|blockquote|pre|code|strong|em|b|i|hr)\b[^<>]*>)",
        anyCase);
    return detection.match(text).hasMatch();
}

QString htmlToMarkdown(const QString& text) {
    const QString trimmed = text.left(richContentLimit).trimmed();
    if (!looksLikeHtml(trimmed)) {
        return trimmed;
    }
    const Gumbo* gumbo = boundOnce<Gumbo>();
    if (gumbo == nullptr || nestingOf(trimmed) > maxHtmlDepth) {
        return htmlToPlainText(trimmed);
    }
    const QByteArray bytes = trimmed.toUtf8();
    GumboOutput* output = gumbo->parseWithOptions(gumbo->defaultOptions, bytes.constData(), bytes.size());
    const QString markdown = MarkdownWriter().write(output->root);
    gumbo->destroyOutput(gumbo->defaultOptions, output);
    return normalisedLines(markdown);
}

QString articleBodyText(const QString& text) {
    const QString trimmed = text.left(richContentLimit).trimmed();
    return looksLikeHtml(trimmed) ? htmlToPlainText(trimmed) : trimmed;
}

std::optional<QUrl> resolveContentUri(const QString& address, const QString& baseUrl) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    if (trimmed.startsWith("data:image/")) {
        return parsed(trimmed);
    }
    auto url = parsed(trimmed);
    if (url && url->scheme().isEmpty()) {
        const auto base = parsed(baseUrl.trimmed());
        url = base ? std::optional(base->resolved(*url)) : std::nullopt;
    }
    return url && isWebUrl(*url) ? url : std::nullopt;
}

std::optional<QUrl> resolveContentLink(const QString& address, const QString& baseUrl) {
    const auto url = resolveContentUri(address, baseUrl);
    return url && isWebUrl(*url) ? url : std::nullopt;
}

std::optional<QUrl> resolveArticleUri(const QString& address, const QString& baseUrl) {
    auto url = parsed(address.trimmed());
    if (address.trimmed().isEmpty() || !url) {
        return std::nullopt;
    }
    if (url->scheme().isEmpty()) {
        const auto base = parsed(baseUrl.trimmed());
        url = base && isWebUrl(*base) ? std::optional(base->resolved(*url)) : std::nullopt;
    }
    return url && isWebUrl(*url) ? url : std::nullopt;
}

} // namespace veltora
