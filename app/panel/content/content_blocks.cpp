#include "panel/content/content_blocks.h"

#include "base/on_demand_library.h"
#include "panel/loader_names.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

namespace veltora {
namespace {

constexpr int maxBlocks = 400;
constexpr qsizetype maxBlockText = 20'000;
constexpr qsizetype maxTotalText = 120'000;
/// Beyond this, deeper lists and quotes are drawn at this depth.
constexpr int maxIndent = 6;

/// cmark-gfm and its extensions, opened with the first Markdown to show.
struct Cmark {
    decltype(&cmark_parser_new) parserNew = nullptr;
    decltype(&cmark_find_syntax_extension) findSyntaxExtension = nullptr;
    decltype(&cmark_parser_attach_syntax_extension) parserAttachSyntaxExtension = nullptr;
    decltype(&cmark_parser_feed) parserFeed = nullptr;
    decltype(&cmark_parser_finish) parserFinish = nullptr;
    decltype(&cmark_parser_free) parserFree = nullptr;
    decltype(&cmark_node_free) nodeFree = nullptr;
    decltype(&cmark_iter_new) iterNew = nullptr;
    decltype(&cmark_iter_next) iterNext = nullptr;
    decltype(&cmark_iter_get_node) iterGetNode = nullptr;
    decltype(&cmark_iter_free) iterFree = nullptr;
    decltype(&cmark_node_get_type_string) nodeGetTypeString = nullptr;
    decltype(&cmark_node_get_literal) nodeGetLiteral = nullptr;
    decltype(&cmark_node_get_url) nodeGetUrl = nullptr;
    decltype(&cmark_node_get_heading_level) nodeGetHeadingLevel = nullptr;
    decltype(&cmark_node_get_list_type) nodeGetListType = nullptr;
    decltype(&cmark_node_get_list_start) nodeGetListStart = nullptr;

    /// None when a library or one of its parts is missing. Taken once, by `boundOnce`.
    static std::optional<Cmark> load() {
        const OnDemandLibrary core = OnDemandLibrary::ofSystem(VELTORA_CMARK_LIBRARY);
        const OnDemandLibrary extensions = OnDemandLibrary::ofSystem(VELTORA_CMARK_EXTENSIONS_LIBRARY);
        decltype(&cmark_gfm_core_extensions_ensure_registered) ensureExtensionsRegistered = nullptr;
        Cmark cmark;
        const bool isComplete =
            extensions.bind(ensureExtensionsRegistered, "cmark_gfm_core_extensions_ensure_registered") &&
            core.bind(cmark.parserNew, "cmark_parser_new") &&
            core.bind(cmark.findSyntaxExtension, "cmark_find_syntax_extension") &&
            core.bind(cmark.parserAttachSyntaxExtension, "cmark_parser_attach_syntax_extension") &&
            core.bind(cmark.parserFeed, "cmark_parser_feed") && core.bind(cmark.parserFinish, "cmark_parser_finish") &&
            core.bind(cmark.parserFree, "cmark_parser_free") && core.bind(cmark.nodeFree, "cmark_node_free") &&
            core.bind(cmark.iterNew, "cmark_iter_new") && core.bind(cmark.iterNext, "cmark_iter_next") &&
            core.bind(cmark.iterGetNode, "cmark_iter_get_node") && core.bind(cmark.iterFree, "cmark_iter_free") &&
            core.bind(cmark.nodeGetTypeString, "cmark_node_get_type_string") &&
            core.bind(cmark.nodeGetLiteral, "cmark_node_get_literal") &&
            core.bind(cmark.nodeGetUrl, "cmark_node_get_url") &&
            core.bind(cmark.nodeGetHeadingLevel, "cmark_node_get_heading_level") &&
            core.bind(cmark.nodeGetListType, "cmark_node_get_list_type") &&
            core.bind(cmark.nodeGetListStart, "cmark_node_get_list_start");
        if (!isComplete) {
            return std::nullopt;
        }
        ensureExtensionsRegistered();
        return cmark;
    }
};

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

class BlockWriter {
public:
    BlockWriter(const Cmark& cmark, cmark_node* document, const PictureResolver& resolvePicture)
        : m_cmark(cmark), m_resolvePicture(resolvePicture) {
        cmark_iter* iterator = cmark.iterNew(document);
        for (cmark_event_type event = cmark.iterNext(iterator); event != CMARK_EVENT_DONE && !m_result.isCut;
             event = cmark.iterNext(iterator)) {
            visit(cmark.iterGetNode(iterator), event == CMARK_EVENT_ENTER);
        }
        cmark.iterFree(iterator);
    }

    RenderedContent result() { return std::move(m_result); }

private:
    struct List {
        bool isOrdered = false;
        int number = 1;
    };

    QString literalOf(cmark_node* node) const {
        const char* text = m_cmark.nodeGetLiteral(node);
        return text != nullptr ? QString::fromUtf8(text) : QString();
    }

    void visit(cmark_node* node, bool isEntering) {
        const QString type = QString::fromUtf8(m_cmark.nodeGetTypeString(node));
        if (m_altDepth > 0) {
            collectAlternative(node, isEntering);
            return;
        }
        if (type == "paragraph" || type == "heading" || type == "table_cell") {
            isEntering ? startText() : endText(type, type == "heading" ? m_cmark.nodeGetHeadingLevel(node) : 0);
        } else if (type == "text" || type == "html_inline") {
            // Written HTML is shown as it was written, never read.
            appendVisible(escaped(literalOf(node)));
        } else if (type == "softbreak" || type == "linebreak") {
            // A break between a picture and the text beside it would only add an empty line.
            if (m_hasVisibleText) {
                appendText("<br/>");
            }
        } else if (type == "code") {
            appendVisible("<code>" + escaped(literalOf(node)) + "</code>");
        } else if (type == "emph") {
            appendText(isEntering ? "<i>" : "</i>");
        } else if (type == "strong") {
            appendText(isEntering ? "<b>" : "</b>");
        } else if (type == "strikethrough") {
            appendText(isEntering ? "<s>" : "</s>");
        } else if (type == "link") {
            visitLink(node, isEntering);
        } else if (type == "image") {
            m_altDepth = 1;
            m_alternative.clear();
            m_imageAddress = QString::fromUtf8(m_cmark.nodeGetUrl(node));
        } else if (type == "code_block" || type == "html_block") {
            QString text = literalOf(node);
            while (text.endsWith('\n')) {
                text.chop(1);
            }
            add({.kind = type == "code_block" ? "code" : "paragraph",
                 .text = type == "code_block" ? text : escaped(text).replace('\n', "<br/>")});
        } else if (type == "thematic_break") {
            add({.kind = "rule"});
        } else if (type == "block_quote") {
            m_quoteDepth += isEntering ? 1 : -1;
        } else if (type == "list") {
            visitList(node, isEntering);
        } else if (type == "item") {
            if (isEntering && !m_lists.empty()) {
                List& list = m_lists.back();
                m_bullet = list.isOrdered ? QString::number(list.number++) + '.' : QString("•");
            }
        } else if (type == "table") {
            isEntering ? startTable() : endTable();
        } else if (type == "table_header" || type == "table_row") {
            m_table += isEntering ? "<tr>" : "</tr>";
            m_isHeaderRow = type == "table_header" && isEntering;
        }
    }

    void visitLink(cmark_node* node, bool isEntering) {
        if (isEntering) {
            m_result.links << QString::fromUtf8(m_cmark.nodeGetUrl(node));
            m_linkStack.push_back(static_cast<int>(m_result.links.size() - 1));
            appendText(QString(R"(<a href="%1">)").arg(m_linkStack.back()));
        } else {
            appendText("</a>");
            if (!m_linkStack.empty()) {
                m_linkStack.pop_back();
            }
        }
    }

    void visitList(cmark_node* node, bool isEntering) {
        if (isEntering) {
            m_lists.push_back({.isOrdered = m_cmark.nodeGetListType(node) == CMARK_ORDERED_LIST,
                               .number = m_cmark.nodeGetListStart(node)});
        } else if (!m_lists.empty()) {
            m_lists.pop_back();
        }
    }

    void collectAlternative(cmark_node* node, bool isEntering) {
        const QString type = QString::fromUtf8(m_cmark.nodeGetTypeString(node));
        if (type == "image") {
            m_altDepth += isEntering ? 1 : -1;
        } else if (type == "text" || type == "code") {
            m_alternative += literalOf(node);
        }
        if (m_altDepth == 0) {
            addPicture();
        }
    }

    void addPicture() {
        const auto source = m_resolvePicture(m_imageAddress);
        if (!source) {
            return;
        }
        // A picture breaks the text around it into a block before it and one after it.
        QString before = std::exchange(m_text, QString());
        while (before.endsWith("<br/>")) {
            before.chop(5);
        }
        const bool wasInText = m_isInText;
        if (wasInText && std::exchange(m_hasVisibleText, false)) {
            add({.kind = "paragraph", .text = closedTags(before)});
        }
        add({.kind = "image",
             .imageSource = source->toString(QUrl::FullyEncoded),
             .imageAlt = m_alternative.trimmed(),
             .imageLink = m_linkStack.empty() ? -1 : m_linkStack.back()});
        if (wasInText && !m_linkStack.empty()) {
            m_text = QString(R"(<a href="%1">)").arg(m_linkStack.back());
        }
    }

    /// The HTML of a text cut by a picture, with the link that was open closed.
    QString closedTags(const QString& text) const { return m_linkStack.empty() ? text : text + "</a>"; }

    void startText() {
        m_isInText = true;
        m_hasVisibleText = false;
        m_text.clear();
    }

    void appendVisible(const QString& html) {
        m_hasVisibleText = m_hasVisibleText || !html.trimmed().isEmpty();
        appendText(html);
    }

    void appendText(const QString& html) {
        if (m_isInText && m_text.size() < maxBlockText) {
            m_text += html;
        }
    }

    void endText(const QString& type, int level) {
        m_isInText = false;
        if (type == "table_cell") {
            const char* tag = m_isHeaderRow ? "th" : "td";
            m_table += QString("<%1>%2</%1>").arg(tag, m_text);
        } else if (m_hasVisibleText) {
            add({.kind = type, .text = m_text, .level = level});
        }
        m_text.clear();
    }

    void startTable() { m_table = R"(<table border="1" cellspacing="0" cellpadding="6">)"; }

    void endTable() {
        add({.kind = "table", .text = m_table + "</table>"});
        m_table.clear();
    }

    void add(ContentBlock block) {
        if (m_result.blocks.size() >= maxBlocks || m_totalText + block.text.size() > maxTotalText) {
            m_result.isCut = true;
            return;
        }
        m_totalText += block.text.size();
        block.key = QString::number(m_result.blocks.size());
        block.indent = std::min(static_cast<int>(m_lists.size()), maxIndent);
        block.quoteDepth = std::min(m_quoteDepth, maxIndent);
        block.bullet = std::exchange(m_bullet, QString());
        m_result.blocks << std::move(block);
    }

    const Cmark& m_cmark;
    const PictureResolver& m_resolvePicture;
    RenderedContent m_result;
    qsizetype m_totalText = 0;
    bool m_isInText = false;
    bool m_hasVisibleText = false;
    QString m_text;
    QString m_table;
    bool m_isHeaderRow = false;
    int m_quoteDepth = 0;
    std::vector<List> m_lists;
    QString m_bullet;
    std::vector<int> m_linkStack;
    int m_altDepth = 0;
    QString m_alternative;
    QString m_imageAddress;
};

/// What a whole text becomes without the library: one paragraph of it as written.
RenderedContent asPlainText(const QString& markdown) {
    RenderedContent result;
    if (!markdown.trimmed().isEmpty()) {
        result.isCut = markdown.size() > maxBlockText;
        result.blocks << ContentBlock{
            .key = "0", .kind = "paragraph", .text = escaped(markdown.left(maxBlockText)).replace('\n', "<br/>")};
    }
    return result;
}

} // namespace

/// Reads the HTML as the view's rich text does, so that each place is one of the text as it is shown there, whatever
/// the markup around it, and however often the link's words stand in the text before it.
QVariantList placesOfLinks(const QString& html) {
    if (!html.contains("<a ")) {
        return {};
    }
    QTextDocument document;
    document.setHtml(html);
    struct Place {
        int index;
        int at;
        int end;
    };
    std::vector<Place> places;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            bool isNumber = false;
            const int index = format.anchorHref().toInt(&isNumber);
            if (!format.isAnchor() || !isNumber) {
                continue;
            }
            const int at = fragment.fragment().position();
            const int end = at + fragment.fragment().length();
            // One link in several pieces: its words in bold, or on two lines.
            if (!places.empty() && places.back().index == index && at - places.back().end <= 1) {
                places.back().end = end;
            } else {
                places.push_back({index, at, end});
            }
        }
    }
    QVariantList result;
    QTextCursor words(&document);
    for (const auto& [index, at, end] : places) {
        words.setPosition(at);
        words.setPosition(end, QTextCursor::KeepAnchor);
        // A link that runs over two lines is heard as one phrase.
        const QString heard =
            words.selectedText().replace(QChar::LineSeparator, ' ').replace(QChar::ParagraphSeparator, ' ');
        result << QVariantMap{{"index", index}, {"at", at}, {"length", end - at}, {"words", heard}};
    }
    return result;
}

RenderedContent renderMarkdown(const QString& markdown, const PictureResolver& resolvePicture) {
    const Cmark* cmark = boundOnce<Cmark>();
    if (cmark == nullptr) {
        return asPlainText(markdown);
    }
    cmark_parser* parser = cmark->parserNew(CMARK_OPT_DEFAULT);
    for (const char* name : {"table", "strikethrough", "autolink"}) {
        if (cmark_syntax_extension* extension = cmark->findSyntaxExtension(name)) {
            cmark->parserAttachSyntaxExtension(parser, extension);
        }
    }
    const QByteArray bytes = markdown.toUtf8();
    cmark->parserFeed(parser, bytes.constData(), bytes.size());
    cmark_node* document = cmark->parserFinish(parser);
    RenderedContent result = BlockWriter(*cmark, document, resolvePicture).result();
    cmark->nodeFree(document);
    cmark->parserFree(parser);
    return result;
}

} // namespace veltora
