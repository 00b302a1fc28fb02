// Runs override scripts, each in a process of its own that can be killed (see host/script/).
#pragma once

#include "base/clock.h"
#include "base/json.h"

#include <memory>

namespace veltora {

inline constexpr Milliseconds scriptTimeLimit = 10s;

/// `veltoraScript`, beside the program's own executable.
QString standardScriptHostPath();

/// Runs may overlap. Destroying the runner kills them.
class ScriptRunner : public QObject {
public:
    ScriptRunner(Clock& clock, QString executablePath);

    /// What the script's `main(config)` returns. Fails with the script's own message, or with the limit that it broke.
    Task<std::shared_ptr<const json::object>> run(QString source, std::shared_ptr<const json::object> config);

private:
    Task<QByteArray> runHost(const QByteArray& input);

    Clock& m_clock;
    QString m_executablePath;
};

} // namespace veltora
