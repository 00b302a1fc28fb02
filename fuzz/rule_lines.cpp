// Rule lines, as they come from profiles, quick fills and the rule editors.
#include "fuzzing.h"
#include "storage/records/rule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    const QString line = QString::fromUtf8(fuzz::bytesOf(data, size));
    fuzz::expectingFailures([&] {
        const Rule rule = parseRuleLine(line);
        // The written form of a rule reads back as itself.
        const QString written = ruleToLine(rule);
        fuzz::require(ruleToLine(parseRuleLine(written)) == written, "a written rule reads back unchanged");
    });
    return 0;
}
