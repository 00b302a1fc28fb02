/*
 * Runs libcurl's multi interface from the Qt event loop. curl names its sockets and its timeout
 * through `onSocket` and `onTimer`; the notifiers and the timer then call `act`, which passes the
 * event to curl, and `settle` reports finished transfers to their listeners. A transfer removed
 * while curl is at work leaves `m_transfers` at once but waits in `m_removals`, so that its handle
 * stays valid until curl has returned.
 */
#include "base/http/curl_driver.h"

#include "base/error.h"

#include <QCoreApplication>
#include <QThread>

namespace veltora {

std::shared_ptr<CurlDriver> CurlDriver::ofThisThread() {
    // Held weakly, so the driver lives as long as its clients do; the next call after the last has
    // gone makes a new one.
    thread_local std::weak_ptr<CurlDriver> current;
    auto driver = current.lock();
    if (!driver) {
        driver = std::make_shared<CurlDriver>();
        current = driver;
    }
    return driver;
}

CurlDriver::CurlDriver() : m_multi(curlApi().multiInit()), m_thread(QThread::currentThread()) {
    if (m_multi == nullptr) {
        throw Error("HTTP is not available: curl_multi_init failed");
    }
    const CURLMcode results[] = {curlApi().multiSetopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlDriver::onSocket),
                                 curlApi().multiSetopt(m_multi, CURLMOPT_SOCKETDATA, this),
                                 curlApi().multiSetopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlDriver::onTimer),
                                 curlApi().multiSetopt(m_multi, CURLMOPT_TIMERDATA, this)};
    if (const auto* failed = std::ranges::find_if(results, [](CURLMcode code) { return code != CURLM_OK; });
        failed != std::end(results)) {
        // The destructor does not run when the constructor throws, so the multi handle is released
        // here.
        curlApi().multiCleanup(m_multi);
        throw Error(QString("HTTP is not available: curl_multi_setopt failed with code %1").arg(*failed));
    }
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlDriver::~CurlDriver() {
    // Each handle leaves the multi handle before `clear` frees it. curl may still call `onSocket`
    // and `onTimer` during this, which works because the members outlive the destructor's body.
    for (const auto& [handle, transfer] : m_transfers) {
        curlApi().multiRemoveHandle(m_multi, handle);
    }
    m_transfers.clear();
    curlApi().multiCleanup(m_multi);
}

void CurlDriver::assertThread() const {
    Q_ASSERT_X(QThread::currentThread() == m_thread, "CurlDriver", "used from a thread other than its own");
}

std::optional<QString> CurlDriver::add(std::shared_ptr<CurlTransfer> transfer, CurlHandle handle) {
    assertThread();
    // Read before the handle is moved into the map, where it serves as the key.
    CURL* key = handle.get();
    if (const CURLMcode code = curlApi().multiAddHandle(m_multi, key); code != CURLM_OK) {
        return QString("curl_multi_add_handle failed with code %1").arg(code);
    }
    m_transfers.emplace(key, Carried{.transfer = std::move(transfer), .handle = std::move(handle)});
    return std::nullopt;
}

void CurlDriver::remove(CURL* handle) {
    assertThread();
    // An unknown handle is ignored, so removing a transfer twice does no harm.
    const auto found = m_transfers.find(handle);
    if (found == m_transfers.end()) {
        return;
    }
    Carried owned = std::move(found->second);
    m_transfers.erase(found);
    // curl must not be asked to drop a handle from inside one of its own callbacks. Otherwise the
    // handle is detached first and freed when `owned` goes out of scope.
    if (m_isActing) {
        m_removals.push_back(std::move(owned));
    } else {
        curlApi().multiRemoveHandle(m_multi, handle);
    }
}

int CurlDriver::onSocket(CURL* handle, curl_socket_t socket, int what, void* driver, void* /*watch*/) {
    static_cast<CurlDriver*>(driver)->watch(handle, socket, what);
    return 0;
}

int CurlDriver::onTimer(CURLM* /*multi*/, long milliseconds, void* driver) {
    auto& timer = static_cast<CurlDriver*>(driver)->m_timer;
    // A negative value means that curl wants no timer. Zero still goes through the event loop,
    // since curl must not be entered again from this callback.
    if (milliseconds < 0) {
        timer.stop();
    } else {
        timer.start(static_cast<int>(milliseconds));
    }
    return 0;
}

void CurlDriver::watch(CURL* handle, curl_socket_t socket, int what) {
    if (what == CURL_POLL_REMOVE) {
        if (const auto found = m_watches.find(socket); found != m_watches.end()) {
            // Not deleted here: curl may be telling this from inside a notifier's own signal.
            for (auto* notifier : {found->second.reading.release(), found->second.writing.release()}) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
            m_watches.erase(found);
        }
        return;
    }
    // curl reports a socket again whenever its wishes change; the notifiers are made on the first
    // report and only switched after that.
    auto [found, isNew] = m_watches.try_emplace(socket);
    Watch& watch = found->second;
    // Set on every report, as a connection that is kept open can pass from one transfer to
    // another.
    watch.handle = handle;
    if (isNew) {
        watch.reading = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        watch.writing = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
        QObject::connect(watch.reading.get(), &QSocketNotifier::activated,
                         [this, socket] { act(socket, CURL_CSELECT_IN); });
        QObject::connect(watch.writing.get(), &QSocketNotifier::activated,
                         [this, socket] { act(socket, CURL_CSELECT_OUT); });
    }
    watch.reading->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    watch.writing->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

void CurlDriver::act(curl_socket_t socket, int events) {
    assertThread();
    // A listener that is told of its transfer may drop the last client of this driver.
    const std::shared_ptr<CurlDriver> self = shared_from_this();
    const auto watch = m_watches.find(socket);
    // Looked up before curl acts, since the call may erase the watch. Afterwards the pointer
    // serves only as a key, so a transfer that was removed meanwhile is simply not found.
    CURL* const reader = events == CURL_CSELECT_IN && watch != m_watches.end() ? watch->second.handle : nullptr;
    int running = 0;
    m_isActing = true;
    curlApi().multiSocketAction(m_multi, socket, events, &running);
    if (const auto transfer = m_transfers.find(reader); reader != nullptr && transfer != m_transfers.end()) {
        if (CurlTransferListener* listener = transfer->second.transfer->listener) {
            listener->hasRead();
        }
    }
    // Cleared before `settle`, so that a listener that removes its transfer on being told has it
    // taken out at once.
    m_isActing = false;
    settle();
    if (self.use_count() == 1) {
        // Gone with its last client: not inside the signal of one of its own notifiers or of its timer.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [last = self] {}, Qt::QueuedConnection);
    }
}

void CurlDriver::settle() {
    int left = 0;
    while (CURLMsg* message = curlApi().multiInfoRead(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        const auto found = m_transfers.find(message->easy_handle);
        if (found != m_transfers.end() && found->second.transfer->listener != nullptr) {
            // The message is not used after this call, because a listener that removes its handle
            // makes it invalid. A transfer that is not removed stays in `m_transfers`, finished or
            // not.
            found->second.transfer->listener->transferDone(message->data.result);
        }
    }
    // The list is emptied before the loop, and the handles are freed after it, when all of them
    // are detached.
    for (const Carried& carried : std::exchange(m_removals, {})) {
        curlApi().multiRemoveHandle(m_multi, carried.handle.get());
    }
}

} // namespace veltora
