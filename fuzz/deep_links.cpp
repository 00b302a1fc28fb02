// A deep link, as another copy hands it over in a line, or the desktop on the command line.
#include "platform/deep_links.h"

#include "fuzzing.h"
#include "state/actions/profiles_action.h"
#include "state/profiles/mirror_urls.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    veltora::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    const QByteArray line = fuzz::bytesOf(data, size);
    // The same bytes are read in two ways, as an already encoded URL and as text that QUrl parses
    // itself, since the two can yield different links.
    for (const QUrl& given : {QUrl::fromEncoded(line), QUrl(QString::fromUtf8(line))}) {
        const std::optional<QUrl> link = acceptedDeepLink(given);
        if (!link) {
            continue;
        }
        // These checks and the readers between them stand outside expectingFailures, so an
        // exception from any of them also ends the run.
        fuzz::require(deepLinkSchemes().contains(link->scheme()), "a link of another scheme is refused");
        fuzz::require(link->toEncoded().size() <= longestDeepLink, "a link longer than the bound is refused");
        const std::optional<QString> address = profileAddressOfLink(*link);
        const std::optional<QString> refusal = linkRefusal(*link);
        fuzz::require(!refusal || address, "only a link that asks for a profile is refused");
        // With an address, exactly one of two things holds: it parses as a web address, or there
        // is a refusal. A link without an address passes, and the address is not dereferenced.
        fuzz::require(!address || refusal.has_value() != parseWebUrl(*address).has_value(),
                      "a profile is taken from a web address alone, and any other is refused with a word");
        fuzz::require(!refusal || refusal->size() < 1000, "a refusal shows a long address elided");
    }
    return 0;
}
