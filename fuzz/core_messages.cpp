// What the core sends over its socket: a message as the channel takes it off the wire, then its data as each of the
// program's readers of replies would take it.
#include "base/record_json.h"
#include "core/channel/core_channel.h"
#include "core/core_event_hub.h"
#include "fuzzing.h"
#include "storage/records/external_provider.h"
#include "storage/records/group.h"
#include "storage/records/tracker_info.h"

namespace veltora {
namespace {

template <class T>
void readAsText(const json::value& data) {
    fuzz::expectingFailures([&] { fromJson<T>(parseJson(fromJson<QString>(data))); });
}

} // namespace
} // namespace veltora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    veltora::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    const QByteArray message = fuzz::bytesOf(data, size);
    static SystemClock clock;
    static CoreEventHub events(clock);
    // Small messages are decoded and delivered before `receive` returns; events go to the program's own dispatch.
    CoreChannel channel(clock, [](const QByteArray&) {}, [](const CoreEvent& event) { events.dispatch(event); });
    channel.receive(message);

    fuzz::expectingFailures([&] {
        const ActionResult reply = readActionResult(parseJson(message));
        fuzz::expectingFailures([&] { fromJson<ProxiesData>(reply.data); });
        readAsText<QList<ExternalProvider>>(reply.data);
        readAsText<std::optional<ExternalProvider>>(reply.data);
        readAsText<TrafficSnapshot>(reply.data);
        fuzz::expectingFailures([&] {
            const auto snapshot = fromJson<json::object>(parseJson(fromJson<QString>(reply.data)));
            fromJson<std::optional<QList<TrackerInfo>>>(member(snapshot, "connections"));
        });
    });
    return 0;
}
