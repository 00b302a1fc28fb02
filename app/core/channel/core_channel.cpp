/*
 * Sends requests as JSON and pairs each with its reply by a fresh id. A request waits for the
 * channel to open, enters `m_pending` and is sent; what the core sends goes through one inbox, is
 * decoded in order, and then completes a request or is handed on as an event. Closing clears the
 * inbox and ends the pending requests with null.
 */
#include "core/channel/core_channel.h"

#include "base/async.h"
#include "base/ids.h"
#include "base/log.h"
#include "base/record_json.h"

#include <QThreadPool>

namespace veltora {
namespace {

// In bytes: a message of 51,199 is decoded in place, one of 51,200 on a worker.
constexpr qsizetype largeMessageSize = 51'200;

/// Taking a large tree apart costs about as much as building it.
void deleteInBackground(const ActionResult* result) {
    QThreadPool::globalInstance()->start([result] { delete result; });
}

/// Null for a message that cannot be read.
Reply decode(const QByteArray& message) {
    try {
        ActionResult result = readActionResult(parseJson(message));
        return message.size() < largeMessageSize ? std::make_shared<ActionResult>(std::move(result))
                                                 : Reply(new ActionResult(std::move(result)), deleteInBackground);
    } catch (const Error& error) {
        writeLog("Unreadable message from the core", error, LogLevel::error);
        return nullptr;
    }
}

} // namespace

CoreChannel::CoreChannel(Clock& clock, std::function<void(const QByteArray&)> send,
                         std::function<void(const CoreEvent&)> onEvent)
    : m_clock(clock), m_send(std::move(send)), m_onEvent(std::move(onEvent)) {}

Task<Reply> CoreChannel::invoke(ActionMethod method, json::value data, Milliseconds replyLimit) {
    try {
        if (!m_opened.isCompleted()) {
            co_await withTimeout(m_clock, connectLimit, m_opened.task());
        }
    } catch (const TimeoutError& error) {
        writeLog("Invoke pre " + nameOf(method) + " timeout " + errorText(error), LogLevel::error);
    }
    // Reached after a timeout too, and when `end` or `closeWithoutCore` completed `m_opened` only
    // to end the wait.
    if (!isOpen()) {
        co_return nullptr;
    }

    const Action action{.method = method, .data = std::move(data), .id = nameOf(method) + '#' + timeRandomId()};
    const Completer<Reply> reply;
    // Entered before sending, so that even a reply that comes at once finds its request.
    m_pending.insert(action.id, reply);
    // Runs however the wait ends; a reply that comes after the limit then matches no request.
    const auto forget = finally(this, [this, id = action.id] { m_pending.remove(id); });
    const auto timer = m_clock.after(replyLimit, [reply] { reply.complete(nullptr); });
    m_send(jsonBytes(toJson(action)));
    co_return co_await reply.task();
}

void CoreChannel::open() {
    m_isWithoutCore = false;
    m_opened.complete();
}

void CoreChannel::close() {
    // Only a completed `m_opened` is replaced. Requests may be waiting on one that is still
    // pending, and a new one would leave them behind.
    if (isOpen()) {
        m_opened = {};
    }
    ++m_closeCount;
    m_inbox.clear();
    abandonRequests();
}

void CoreChannel::closeWithoutCore() {
    close();
    m_isWithoutCore = true;
    m_opened.complete();
}

void CoreChannel::expectCore() {
    if (std::exchange(m_isWithoutCore, false)) {
        m_opened = {};
    }
}

void CoreChannel::end() {
    close();
    m_isEnded = true;
    m_opened.complete();
}

void CoreChannel::receive(QByteArray message) {
    m_inbox.push_back(std::move(message));
    // One drain runs at a time, so a small message that arrives while a large one is decoded
    // queues behind it.
    if (!std::exchange(m_isDraining, true)) {
        spawn(drainInbox());
    }
}

Task<> CoreChannel::drainInbox() {
    const auto done = finally(this, [this] { m_isDraining = false; });
    while (!m_inbox.empty()) {
        // Taken out before the wait below, during which `close` may clear the inbox.
        const QByteArray bytes = std::move(m_inbox.front());
        m_inbox.pop_front();
        const int closeCount = m_closeCount;
        const Reply message =
            bytes.size() < largeMessageSize ? decode(bytes) : co_await inBackground([bytes] { return decode(bytes); });
        if (closeCount == m_closeCount) {
            deliver(message);
        }
    }
}

void CoreChannel::deliver(const Reply& message) {
    if (!message) {
        abandonRequests(); // It may have been the reply to any of them.
    } else if (const auto request = m_pending.constFind(message->id); request != m_pending.cend()) {
        request->complete(message);
    } else if (message->method == ActionMethod::message) {
        // A failing event is logged here, since an exception would end the drain with messages
        // still in the inbox.
        try {
            m_onEvent(fromJson<CoreEvent>(message->data));
        } catch (const std::exception& error) {
            writeLog("Core event failed", error);
        }
    }
}

void CoreChannel::abandonRequests() {
    // The map is emptied first, so that whatever a completion sets off can change `m_pending`
    // without disturbing this loop.
    for (const auto& request : std::exchange(m_pending, {})) {
        request.complete(nullptr);
    }
}

} // namespace veltora
