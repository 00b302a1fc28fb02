#include "support/panel/test_panel.h"

namespace veltora::test {

QString TestPanel::openSession() {
    return demoAccount().sessions.emplace_back("Bearer " + sandbox::randomToken());
}

} // namespace veltora::test
