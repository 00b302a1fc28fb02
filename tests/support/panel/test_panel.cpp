/*
 * Collects the payload of what its logger delivers, and on destruction searches those lines for
 * secrets found in the accounts and in the received requests.
 */
#include "support/panel/test_panel.h"

#include <gtest/gtest.h>

namespace veltora::test {

TestPanel::TestPanel(const Clock& clock) : Panel(clock) {
    m_logger.deliverTo([this](const Log& entry) { m_logged << entry.payload; });
}

TestPanel::~TestPanel() {
    for (const QString& secret : secrets()) {
        for (const QString& line : std::as_const(m_logged)) {
            EXPECT_FALSE(line.contains(secret)) << "the log gave away a secret: " << qPrintable(line);
        }
    }
}

QString TestPanel::openSession() {
    return demoAccount().sessions.emplace_back("Bearer " + sandbox::randomToken());
}

QStringList TestPanel::secrets() const {
    QStringList found;
    const auto add = [&found](const QString& secret) {
        // Short ones would be found in ordinary words.
        if (secret.size() >= 8 && !found.contains(secret)) {
            found << secret;
        }
    };
    for (const sandbox::Account& account : state.accounts) {
        add(account.password);
        add(account.subscriptionToken);
        for (const QString& session : account.sessions) {
            // A session reads "Bearer " and then a token. Only the last word is looked for, so a
            // line that holds the bare token fails too.
            add(session.section(' ', -1));
        }
    }
    for (const sandbox::ReceivedRequest& request : requests) {
        // Covers tokens that no account holds, such as a wrong one sent by the program. Without
        // the header this is empty, and `add` drops it.
        add(request.headers.value("Authorization").value_or(QString()).section(' ', -1));
    }
    return found;
}

} // namespace veltora::test
