// Markdown as a column of blocks that the rich-content view lays out: text blocks carry a small HTML of our own,
// in which every character of the source is escaped, so that nothing of it is read as markup.
#pragma once

#include "base/record.h"

#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace veltora {

struct ContentBlock {
    QString key;
    /// "paragraph", "heading", "code", "rule", "image" or "table".
    QString kind;
    /// The text of a code block; the HTML of the others. A link is `<a href="N">`, N being its place in `links`.
    QString text;
    int level = 0;
    /// How deep in lists and quotes the block stands.
    int indent = 0;
    int quoteDepth = 0;
    /// "•" or "3." before the first block of a list item.
    QString bullet;
    QString imageSource;
    QString imageAlt;
    /// The link around a picture, as a place in `links`; -1 for none.
    int imageLink = -1;
    /// Where each link of the HTML stands in the text as it is shown, in their order: maps of `index` (its place in
    /// `links`), `at` and `length` (in characters of the shown text) and `words`.
    QVariantList linkPlaces;
    bool operator==(const ContentBlock&) const = default;
};
BOOST_DESCRIBE_STRUCT(ContentBlock, (),
                      (key, kind, text, level, indent, quoteDepth, bullet, imageSource, imageAlt, imageLink,
                       linkPlaces))

struct RenderedContent {
    QList<ContentBlock> blocks;
    /// The addresses of the links as written.
    QStringList links;
    /// Some of the text was left out because there was too much of it.
    bool isCut = false;
};

/// The accepted address of a picture, or none to leave it out.
using PictureResolver = std::function<std::optional<QUrl>(const QString& address)>;

/// Where each link of a text block's HTML stands in the text as the view's rich text shows it: the block's
/// `linkPlaces`.
QVariantList placesOfLinks(const QString& html);

/// Blocking: large texts belong in `inBackground`. Beyond a bounded number of blocks and characters the rest is cut.
RenderedContent renderMarkdown(const QString& markdown, const PictureResolver& resolvePicture);

} // namespace veltora
