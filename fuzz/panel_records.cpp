// The panel's answers: every record reader over the body and over its "data", as a lenient reader must take any
// shape, and the site configuration document in each of its wrappings.
#include "panel/data/panel_records.h"

#include "fuzzing.h"
#include "panel/data/order_requests.h"
#include "panel/session/account_records.h"
#include "panel/site/site_config.h"

namespace veltora {
namespace {

// Each reader has its own guard, so one that throws does not keep the later ones from seeing the
// same value. The results are dropped; what counts is that nothing but an expected exception comes
// out.
void readRecords(const json::value& value) {
    fuzz::expectingFailures([&] { readPanelOrder(value); });
    fuzz::expectingFailures([&] { readPaymentMethod(value); });
    fuzz::expectingFailures([&] { readInviteOverview(value); });
    // The page number is fixed at 1, so only the record varies with the input.
    fuzz::expectingFailures([&] { readCommissionPage(value, 1); });
    fuzz::expectingFailures([&] { readCommissionConfig(value); });
    fuzz::expectingFailures([&] { readSupportTicket(value); });
    fuzz::expectingFailures([&] { readKnowledgeArticles(value); });
    fuzz::expectingFailures([&] { readTrafficLogEntry(value); });
    fuzz::expectingFailures([&] { readPanelNotice(value); });
    fuzz::expectingFailures([&] { readCheckoutResult(value); });
    fuzz::expectingFailures([&] { readGuestConfig(value); });
    fuzz::expectingFailures([&] { readPanelUserInfo(value); });
    fuzz::expectingFailures([&] { readPanelPlan(value); });
    fuzz::expectingFailures([&] { readPanelSubscription(value); });
}

} // namespace
} // namespace veltora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // Bytes that are not JSON end this block at parseJson, and the site configuration readers
    // below still get them as text.
    fuzz::expectingFailures([&] {
        const json::value body = parseJson(bytes);
        readRecords(body);
        readRecords(member(body, "data"));
        // An array is read whole above and then item by item: {"data": [a, b]} sends the body, the
        // array, a and b through the readers, four passes in all.
        if (const json::array* items = member(body, "data").if_array()) {
            for (const json::value& item : *items) {
                readRecords(item);
            }
        }
    });

    const PanelSiteConfig base = builtInSiteConfig();
    const QString text = QString::fromUtf8(bytes);
    fuzz::expectingFailures([&] {
        if (const std::optional<RemoteConfigCandidate> candidate = parseRemoteConfigCandidate(text, base)) {
            // require() aborts instead of throwing, so the surrounding guard cannot swallow a
            // broken promise.
            fuzz::require(isSiteConfigUsable(candidate->config), "a candidate is usable");
            for (const QString& host : candidate->config.hosts) {
                fuzz::require(base.hosts.contains(host) || (QUrl(host).scheme() == "https" && !host.endsWith('/')),
                              "a panel host that the document gives is a bare https base");
            }
        }
    });
    // Takes the two steps directly, in a block of its own, so it runs even when the candidate
    // reader above has thrown or returned nothing.
    fuzz::expectingFailures([&] {
        if (const std::optional<json::object> document = parseRemoteConfigText(text)) {
            parseRemoteConfig(*document, base);
        }
    });
    return 0;
}
