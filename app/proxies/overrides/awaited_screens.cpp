// The screens of other folders that these pages open, for as long as those folders do not define them: each says so
// in the log and opens nothing. A real definition takes the place of these.
#include "base/log.h"
#include "proxies/proxies_screens.h"

namespace veltora {
namespace {

void noteMissing(const char* screen) {
    writeLog(QString("The screen is not in this build: ") + screen, LogLevel::warning);
}

} // namespace

[[gnu::weak]] Task<> openProxyGroups(const QObject*, Id) {
    noteMissing("proxy groups");
    co_return;
}

} // namespace veltora
