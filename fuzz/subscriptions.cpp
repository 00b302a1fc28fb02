// What a subscription brings: its headers, and its address, which decides where the panel's token may go.
#include "base/http/http_request_service.h"
#include "base/provider/container.h"
#include "base/text.h"
#include "fuzzing.h"
#include "state/profiles/subscription_downloader.h"
#include "storage/records/subscription_info.h"

namespace veltora {
namespace {

const QStringList panelHosts = {"https://panel.example", "https://backup.example:8443"};
const QStringList panelAddresses = {"https://www.panel.example/web", "https://sub.panel.example/s/abc"};

/// As the downloader reads it: without the blanks around it.
QString hostOf(const QString& url) {
    return QUrl(url.trimmed()).host().toLower();
}

/// Another address than the one given is tried only on a host of the panel, and only for an address of the panel.
void checkMirrors(const QString& url) {
    static Container container;
    static SubscriptionDownloader& downloader = []() -> SubscriptionDownloader& {
        auto* made = new SubscriptionDownloader(container);
        made->setEmbeddedHosts(panelHosts);
        made->setPanelAddresses(panelAddresses);
        return *made;
    }();
    QStringList known;
    for (const QString& address : panelHosts + panelAddresses) {
        known << hostOf(address);
    }
    const QStringList candidates = downloader.subscriptionCandidateUrls(url);
    for (const QString& candidate : candidates) {
        // The address itself, which is fetched without its surrounding blanks.
        if (candidate == url || candidate == url.trimmed()) {
            continue;
        }
        fuzz::require(known.contains(hostOf(url)), "only an address on a panel host is mirrored");
        fuzz::require(known.contains(hostOf(candidate)), "a mirror lies on a panel host");
    }
}

} // namespace
} // namespace veltora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    veltora::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    fuzz::expectingFailures([&] { parseSubscriptionUserinfo(text); });
    fuzz::expectingFailures([&] { fileNameFromContentDisposition(text); });
    fuzz::expectingFailures([&] { sanitizeHeaderValue(text); });
    fuzz::expectingFailures([&] { isHttpOrFtpUrl(text); });
    fuzz::expectingFailures([&] { checkMirrors(text); });
    return 0;
}
