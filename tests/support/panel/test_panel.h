// The stand-in panel for a test: its certificate is trusted while it lives.
#pragma once

#include "sandbox_panel/panel.h"
#include "support/http/test_server.h"

namespace veltora::test {

class TestPanel : public sandbox::Panel {
public:
    using Panel::Panel;

    /// The authorisation data of a new session of the demo account, as if it had signed in earlier.
    QString openSession();

private:
    Subscription m_trust = trustTestCertificate();
};

} // namespace veltora::test
