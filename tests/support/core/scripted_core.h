// Cores for tests: the stand-in, shell scripts, and a real process whose every word the test decides.
#pragma once

#include "core/channel/messages.h"

#include <QLocalServer>
#include <QPointer>
#include <QTemporaryDir>

namespace veltora::test {

inline constexpr const char* standInCorePath = VELTORA_BIN_DIR "/veltoraCore";

/// Writes an executable shell script, such as "exec sleep 600" for a core that never connects.
void writeScript(const QString& path, const QString& commands);

/// Answers only what it was told to, so by default it hangs on every request, `shutdown` included.
class ScriptedCore : public QObject {
public:
    ScriptedCore();

    /// To be started as the core, any number of times.
    QString path() const { return m_root.filePath("core"); }

    /// Every request so far, oldest first.
    QList<Action> requests;

    /// From now on each request of this method gets this reply at once.
    void answer(ActionMethod method, json::value data, ResultType code = ResultType::success);

    /// Waits for a request of this method that this function has not given out yet.
    Action awaitRequest(ActionMethod method);

    void reply(const Action& request, json::value data, ResultType code = ResultType::success);
    void sendEvent(CoreEventType type, json::value data);
    void sendMessage(const QByteArray& message);
    /// Without the length in front.
    void sendBytes(const QByteArray& bytes);

    /// Ends the process.
    void die();

private:
    QLocalSocket& socket();
    void readRequests();

    QTemporaryDir m_root;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_socket;
    QMap<ActionMethod, ActionResult> m_answers;
    QSet<QString> m_givenOut;
};

} // namespace veltora::test
