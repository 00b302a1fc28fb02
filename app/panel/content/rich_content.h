// Turning what panel administrators write, HTML or Markdown, into text that the account screens can show, and the
// rules for the addresses of its links and pictures.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace veltora {

/// Beyond this many characters a text from the panel is cut, so that hostile markup costs a bounded time.
inline constexpr qsizetype richContentLimit = 200'000;

/// The HTML detection of `htmlToMarkdown`: whether the text holds one of the tags that it converts.
bool looksLikeHtml(const QString& text);

/// Markdown for a notice: HTML is converted, so that headings, links, emphasis and pictures survive; other text is
/// already Markdown and stays as it is, trimmed. Character references are decoded once, as the last step, so that
/// what they spell stays text.
QString htmlToMarkdown(const QString& text);

/// The body of an article: HTML reduced to plain text, Markdown kept.
QString articleBodyText(const QString& text);

/// http and https addresses, relative ones against `baseUrl`, and data URLs of pictures.
std::optional<QUrl> resolveContentUri(const QString& address, const QString& baseUrl);

/// What a link of a notice may open: `resolveContentUri` without the data URLs, which only a picture may show.
std::optional<QUrl> resolveContentLink(const QString& address, const QString& baseUrl);

/// http and https addresses only, relative ones against an http or https `baseUrl`.
std::optional<QUrl> resolveArticleUri(const QString& address, const QString& baseUrl);

} // namespace veltora
