// What panel administrators write into notices and articles, with the addresses of its links and pictures.
#include "panel/content/rich_content.h"

#include "fuzzing.h"
#include "panel/content/content_blocks.h"

namespace veltora {
namespace {

const QString base = "https://panel.example/articles/";

/// Nothing may point at the machine's own files.
void requireRemote(const std::optional<QUrl>& url, bool allowsData) {
    if (url) {
        const QString scheme = url->scheme();
        fuzz::require(scheme == "http" || scheme == "https" || (allowsData && scheme == "data"),
                      "an address is http, https or a picture's data");
    }
}

} // namespace
} // namespace veltora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    fuzz::expectingFailures([&] {
        const QString markdown = htmlToMarkdown(text);
        const RenderedContent content = renderMarkdown(markdown, [](const QString& address) {
            const std::optional<QUrl> url = resolveContentUri(address, base);
            requireRemote(url, true);
            return url;
        });
        for (const QString& link : content.links) {
            requireRemote(resolveArticleUri(link, base), false);
        }
    });
    fuzz::expectingFailures([&] { articleBodyText(text); });
    fuzz::expectingFailures([&] { looksLikeHtml(text); });
    return 0;
}
