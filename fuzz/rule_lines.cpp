// Rule lines, as they come from profiles, quick fills and the rule editors.
#include "fuzzing.h"
#include "storage/records/rule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    const QString line = QString::fromUtf8(fuzz::bytesOf(data, size));
    fuzz::expectingFailures([&] {
        // A malformed line may read as another rule than it seems to say, but what is written from that rule must
        // then stay the same through every later store and read.
        const QString written = ruleToLine(parseRuleLine(line));
        const QString rewritten = ruleToLine(parseRuleLine(written));
        const QString again = ruleToLine(parseRuleLine(rewritten));
        if (again != rewritten) {
            qWarning() << "Read" << line << "wrote" << written << "then" << rewritten << "then" << again;
        }
        fuzz::require(again == rewritten, "a written rule settles after one more store");
    });
    return 0;
}
