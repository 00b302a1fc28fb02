/*
 * Turns a notice or an article into blocks and a list of link addresses, and opens a link by its
 * index. A change of text, kind or site configuration leads to render(), which does nothing until
 * start() has run. Short texts are converted and shown at once; longer ones are converted in the
 * background and come back through show(). Both ways share one generation number, by which a late
 * result is recognised and dropped.
 */
#include "panel/content/rich_content_model.h"

#include "base/async.h"
#include "base/collections.h"
#include "base/text.h"
#include "l10n/messages.h"
#include "panel/content/rich_content.h"
#include "panel/site/site_bootstrap.h"
#include "state/user_interface.h"

namespace veltora {
namespace {

/// Shorter texts are laid out at once, so that a row that opens does not grow a moment later.
constexpr qsizetype backgroundThreshold = 4000;

} // namespace

RenderedContent renderRichContent(const QString& source, RichContentModel::Kind kind, const QString& baseUrl) {
    RenderedContent content =
        kind == RichContentModel::Article
            ? renderMarkdown(articleBodyText(source),
                             [baseUrl](const QString& address) { return resolveArticleUri(address, baseUrl); })
            : renderMarkdown(htmlToMarkdown(source),
                             [baseUrl](const QString& address) { return resolveContentUri(address, baseUrl); });
    for (ContentBlock& block : content.blocks) {
        if (block.kind != "code") {
            block.linkPlaces = placesOfLinks(block.text);
        }
    }
    return content;
}

QString noticePreviewText(const QString& content) {
    // The cut comes before the conversion, so the cost depends on the limit and not on the notice.
    // The resolver refuses every address, because a preview opens and loads nothing.
    const RenderedContent rendered =
        renderMarkdown(htmlToMarkdown(content.left(previewSourceLimit)), [](const QString&) { return std::nullopt; });
    QStringList lines;
    for (const ContentBlock& block : rendered.blocks) {
        if (block.kind == "code") {
            lines << block.text;
        } else if (block.kind != "image" && block.kind != "rule") {
            lines << (block.bullet.isEmpty() ? QString() : block.bullet + ' ') + htmlToPlainText(block.text);
        }
    }
    return filtered(lines, [](const QString& line) { return !line.trimmed().isEmpty(); }).join('\n');
}

void RichContentModel::setSource(const QString& source) {
    if (source != m_source) {
        m_source = source;
        emit sourceChanged();
        render();
    }
}

void RichContentModel::setKind(Kind kind) {
    if (kind != m_kind) {
        m_kind = kind;
        emit sourceChanged();
        render();
    }
}

void RichContentModel::openLink(int index) {
    const QString address = m_links.value(index);
    const QString base = baseUrl();
    // For a notice this rule is stricter than the one used while rendering, which lets data URLs
    // through for the sake of pictures.
    const auto url = m_kind == Article ? resolveArticleUri(address, base) : resolveContentLink(address, base);
    if (url) {
        container().read(userInterfaceProvider).openLinkExternally(*url);
    } else {
        showMessage(messages::linkNotSupported());
    }
}

void RichContentModel::start() {
    // Must be set before render(), which would otherwise return without showing the text that was
    // set earlier.
    m_isStarted = true;
    listen(panelSiteConfigProvider, [this] { render(); });
    render();
}

void RichContentModel::render() {
    if (!m_isStarted) {
        return;
    }
    // Raised for short texts too: if run 3 is still in the background when a short text arrives,
    // that text takes number 4, and the result of run 3 no longer matches.
    const int generation = ++m_generation;
    if (m_source.size() < backgroundThreshold) {
        show(renderRichContent(m_source, m_kind, baseUrl()));
    } else {
        spawn(renderInBackground(generation, m_source, m_kind, baseUrl()));
    }
}

// The parameters are taken by value because the coroutine goes on after render() has returned,
// when references to its arguments could be stale.
Task<> RichContentModel::renderInBackground(int generation, QString source, Kind kind, QString baseUrl) {
    RenderedContent content =
        co_await inBackground([source, kind, baseUrl] { return renderRichContent(source, kind, baseUrl); });
    if (generation == m_generation) {
        show(std::move(content));
    }
}

void RichContentModel::show(RenderedContent content) {
    // Links are replaced before the rows and the signal, so that a view reacting to either finds
    // addresses that fit the new indexes.
    m_links = std::move(content.links);
    // Has to be read before the next line moves the blocks away.
    m_isEmpty = content.blocks.isEmpty();
    m_blocks.setRows(std::move(content.blocks));
    emit changed();
}

QString RichContentModel::baseUrl() const {
    const auto site = container().read(panelSiteConfigProvider);
    return site->panelWebUrl.isEmpty() ? site->apiBaseUrl : site->panelWebUrl;
}

} // namespace veltora
