/*
 * Plays the core's side of the local socket: it records incoming requests, answers those with a
 * prepared answer at once, and leaves the rest to the test. A test takes such a request with
 * awaitRequest() and passes it to reply(). Methods that send wait for a connection first.
 */
#include "support/core/scripted_core.h"

#include "base/files.h"
#include "base/record_json.h"
#include "core/bridge/framing.h"
#include "support/waiting.h"

#include <QLocalSocket>

namespace veltora::test {

void writeScript(const QString& path, const QString& commands) {
    writeFileCreating(path, "#!/bin/sh\n" + commands.toUtf8() + '\n');
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

ScriptedCore::ScriptedCore() {
    QFile::link(VELTORA_SOURCE_DIR "/tests/support/core/relay_core.py", path());
    m_server.listen(path() + ".sock");
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // A new connection takes the place of the former one, as after a restart of the core. On
        // the first connection there is nothing to delete.
        delete m_socket;
        m_socket = m_server.nextPendingConnection();
        connect(m_socket, &QLocalSocket::readyRead, this, &ScriptedCore::readRequests);
    });
}

void ScriptedCore::answer(ActionMethod method, json::value data, ResultType code) {
    m_answers[method] = {.data = std::move(data), .code = code};
}

Action ScriptedCore::awaitRequest(ActionMethod method) {
    // Requests already given out are skipped, so a second call for the same method waits for the
    // next request.
    const auto isWanted = [&](const Action& action) {
        return action.method == method && !m_givenOut.contains(action.id);
    };
    if (!waitUntil([&] { return std::ranges::any_of(requests, isWanted); })) {
        throw Error("The core was never asked for " + nameOf(method));
    }
    Action request = *std::ranges::find_if(requests, isWanted);
    m_givenOut << request.id;
    return request;
}

void ScriptedCore::reply(const Action& request, json::value data, ResultType code) {
    // The answer carries the id of the request, which ties the two together.
    json::object message = writeRecord(Action{.method = request.method, .data = std::move(data), .id = request.id});
    message["code"] = static_cast<int>(code);
    sendMessage(jsonBytes(message));
}

void ScriptedCore::sendEvent(CoreEventType type, json::value data) {
    // An event answers no request, so it goes out under the message method with an id left at its
    // default.
    reply({.method = ActionMethod::message}, toJson(CoreEvent{.type = type, .data = std::move(data)}));
}

void ScriptedCore::sendMessage(const QByteArray& message) {
    writeMessage(socket(), message);
}

// Writes past the framing, which lets a test send part of a message or a malformed one.
void ScriptedCore::sendBytes(const QByteArray& bytes) {
    socket().write(bytes);
    socket().flush();
}

void ScriptedCore::die() {
    socket().disconnectFromServer();
}

QLocalSocket& ScriptedCore::socket() {
    if (!waitUntil([this] { return m_socket && m_socket->state() == QLocalSocket::ConnectedState; })) {
        throw Error("The scripted core is not running");
    }
    return *m_socket;
}

void ScriptedCore::readRequests() {
    // One signal may bring several messages, so they are taken until no whole one is left. Each is
    // recorded before it is answered, and awaitRequest() can therefore find answered ones too.
    while (const auto message = takeMessage(*m_socket)) {
        const auto request = fromJson<Action>(parseJson(*message));
        requests << request;
        if (const auto answer = m_answers.constFind(request.method); answer != m_answers.cend()) {
            reply(request, answer->data, answer->code);
        }
    }
}

} // namespace veltora::test
