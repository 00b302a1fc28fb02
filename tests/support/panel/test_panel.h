// The stand-in panel for a test: its certificate is trusted while it lives.
#pragma once

#include "base/clock.h"
#include "base/log.h"
#include "sandbox_panel/panel.h"
#include "support/http/test_server.h"

namespace veltora::test {

/// When it goes, it fails the test if a line of the program's log held a password, an authorisation or a
/// subscription token of its accounts, or one that it was sent.
class TestPanel : public sandbox::Panel {
public:
    explicit TestPanel(const Clock& clock);
    ~TestPanel() override;
    TestPanel(const TestPanel&) = delete;
    TestPanel& operator=(const TestPanel&) = delete;

    /// The authorisation data of a new session of the demo account, as if it had signed in earlier.
    QString openSession();

private:
    QStringList secrets() const;

    Subscription m_trust = trustTestCertificate();
    SystemClock m_logClock;
    AppLogger m_logger{m_logClock};
    QStringList m_logged;
};

} // namespace veltora::test
