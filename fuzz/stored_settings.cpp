// The preferences file as it is found at start: its settings map in the current layout and in the one before.
#include "base/error.h"
#include "fuzzing.h"
#include "storage/settings/config.h"
#include "storage/stored_config.h"

namespace veltora {
namespace {

/// A map that cannot be read fails with `Error`, which start-up turns into its reset page; nothing else may escape.
void readSettings(const json::object& map) {
    try {
        const Config config = configFromJson(map);
        const json::object written = configToJson(config);
        fuzz::require(configToJson(configFromJson(written)) == written, "written settings read back unchanged");
    } catch (const Error&) {
    }
}

} // namespace
} // namespace veltora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    // The file's reader counts any failure as an unreadable file.
    std::optional<json::object> map;
    fuzz::expectingFailures([&] { map = parseJsonObject(fuzz::bytesOf(data, size)); });
    if (map) {
        readSettings(*map);
        readSettings(migrateConfigMapToV2(*map));
    }
    return 0;
}
