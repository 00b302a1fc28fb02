// What it costs to get from the core's JSON of a profile to the final configuration.
#include "core/config/generator.h"
#include "figure.h"
#include "large_profile.h"

#include <benchmark/benchmark.h>
#include <yaml.h>

namespace veltora::bench {
namespace {

/// With added rules and the chain proxy, which looks at every rule.
void parseAndGenerate(const QByteArray& profile) {
    // The result is used nowhere else, so this keeps the compiler from dropping the work that is
    // being timed.
    benchmark::DoNotOptimize(
        generateCoreConfig({.providersDirectory = "providers",
                            .profile = std::make_shared<const json::object>(parseJsonObject(profile).value()),
                            .addedRules = {parseRuleLine("DOMAIN,added.test,MATCH", 1)},
                            .chainProxy = {.enabled = true, .server = "exit.test", .port = 1080}}));
}

/// The least that any generator must do. It shares no code with ours, so that a slow writer cannot raise the floor.
class Floor {
public:
    // libyaml accepts events only in this order: stream, document, one root value, then both ends.
    // The 1 given to the document events leaves out the explicit start and end markers.
    static void parseAndEmit(const QByteArray& profile) {
        Floor floor;
        floor.put(yaml_stream_start_event_initialize, YAML_UTF8_ENCODING);
        floor.put(yaml_document_start_event_initialize, nullptr, nullptr, nullptr, 1);
        floor.putValue(parseJson(profile));
        floor.put(yaml_document_end_event_initialize, 1);
        floor.put(yaml_stream_end_event_initialize);
    }

private:
    // The emitter keeps the address of m_output, so a Floor has to stay where it was built. The
    // callback returns 1 because libyaml takes 0 for a failed write.
    Floor() {
        const auto append = [](void* output, unsigned char* bytes, std::size_t size) {
            static_cast<std::string*>(output)->append(reinterpret_cast<const char*>(bytes), size);
            return 1;
        };
        yaml_emitter_initialize(&m_emitter);
        // Without this, the region names in largeProfile() would be written as escapes instead of
        // as they are.
        yaml_emitter_set_unicode(&m_emitter, 1);
        yaml_emitter_set_output(&m_emitter, append, &m_output);
    }
    ~Floor() { yaml_emitter_delete(&m_emitter); }

    // Takes one of libyaml's initialize functions with its arguments after the event. Emitting
    // hands the event over to the emitter, which frees it even on failure, so nothing is deleted
    // here. An event that could not be initialized is never emitted.
    void put(auto initialize, auto... arguments) {
        yaml_event_t event;
        if (initialize(&event, arguments...) == 0 || yaml_emitter_emit(&m_emitter, &event) == 0) {
            throw std::runtime_error("libyaml refused the profile");
        }
    }

    // The length goes along because a string_view need not end in a zero byte. The two 1s let the
    // scalar go without a tag whether it is written plain or quoted.
    void putText(std::string_view text) {
        put(yaml_scalar_event_initialize, nullptr, nullptr, reinterpret_cast<const yaml_char_t*>(text.data()),
            static_cast<int>(text.size()), 1, 1, YAML_ANY_SCALAR_STYLE);
    }

    // Walks the tree depth first. A mapping has no event for a pair: its keys and values simply
    // take turns, so {"port": 1} becomes mapping start, "port", "1", mapping end.
    void putValue(const json::value& value) {
        if (const json::object* object = value.if_object()) {
            put(yaml_mapping_start_event_initialize, nullptr, nullptr, 1, YAML_BLOCK_MAPPING_STYLE);
            for (const auto& entry : *object) {
                putText(entry.key());
                putValue(entry.value());
            }
            put(yaml_mapping_end_event_initialize);
        } else if (const json::array* array = value.if_array()) {
            put(yaml_sequence_start_event_initialize, nullptr, nullptr, 1, YAML_BLOCK_SEQUENCE_STYLE);
            for (const json::value& item : *array) {
                putValue(item);
            }
            put(yaml_sequence_end_event_initialize);
        } else if (value.is_string()) {
            putText(value.get_string());
        } else {
            // Besides text, largeProfile() holds only booleans and whole numbers as scalars, and
            // these are all that this branch handles.
            putText(value.is_bool() ? (value.get_bool() ? "true" : "false") : std::to_string(value.as_int64()));
        }
    }

    yaml_emitter_t m_emitter{};
    std::string m_output;
};

// The profile is turned into bytes once, outside the timed work, and both sides parse those same
// bytes.
const Figure versusFloor("generate_vs_floor", atMost(2), [] {
    const QByteArray profile = jsonBytes(largeProfile());
    return costRatio([&] { parseAndGenerate(profile); }, [&] { Floor::parseAndEmit(profile); });
});

// The defaults are 5,000 nodes and 100,000 rules, ten times the smaller profile. Linear work gives
// a ratio near 10, so 12 leaves a little room, while quadratic work would come near 100.
const Figure growth("generate_10x_growth", atMost(12), [] {
    const QByteArray large = jsonBytes(largeProfile());
    const QByteArray tenth = jsonBytes(largeProfile(500, 10'000));
    return costRatio([&] { parseAndGenerate(large); }, [&] { parseAndGenerate(tenth); });
});

} // namespace
} // namespace veltora::bench
