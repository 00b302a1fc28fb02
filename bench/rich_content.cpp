// What hostile markup in a notice or an article costs beside plain text of the same length: the parser and the writer
// of the blocks are to stay linear, and their bounds to hold, whatever the panel writes.
#include "base/collections.h"
#include "figure.h"
#include "panel/content/rich_content_model.h"

namespace veltora::bench {
namespace {

constexpr const char* base = "https://panel.example.com/app/";

const QStringList& hostileTexts() {
    static const QStringList texts{
        QString("<div>").repeated(25'000),
        QString("<b><i>").repeated(10'000) + "x",
        QString("<a href='x'>").repeated(10'000),
        QString("<img").repeated(15'000),
        QString("<code>").repeated(12'500) + "&lt;",
        QString("> ").repeated(25'000) + "deep",
        QString("[").repeated(50'000),
        QString("*a").repeated(37'500),
        QString("- ").repeated(12'500) + "x",
        QString("![").repeated(25'000),
        QString("x\n").repeated(125'000),
        QString("[a](b) ").repeated(7'500),
    };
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
