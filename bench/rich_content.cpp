// What hostile markup in a notice or an article costs beside plain text of the same length: the parser and the writer
// of the blocks are to stay linear, and their bounds to hold, whatever the panel writes.
#include "base/collections.h"
#include "figure.h"
#include "panel/content/rich_content_model.h"
#include "support/panel/hostile_markup.h"

namespace veltora::bench {
namespace {

constexpr const char* base = "https://panel.example.com/app/";

const QStringList& hostileTexts() {
    static const QStringList texts = test::hostileMarkup(4);
    return texts;
}

void renderAll(const QStringList& texts) {
    for (const QString& text : texts) {
        renderRichContent(text, RichContentModel::Notice, base);
        renderRichContent(text, RichContentModel::Article, base);
    }
}

const Figure hostileMarkup("hostile_markup_vs_plain", atMost(20), [] {
    const QStringList plain =
        mapped(hostileTexts(), [](const QString& text) { return QString("word ").repeated(text.size() / 5); });
    return costRatio([] { renderAll(hostileTexts()); }, [&] { renderAll(plain); });
});

} // namespace
} // namespace veltora::bench
