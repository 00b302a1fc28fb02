// Carries the transfers of one thread's HTTP exchanges on libcurl, from that thread's event loop.
#pragma once

#include "base/http/curl_library.h"

#include <QSocketNotifier>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace veltora {

class HttpExchange;

struct CurlHandleDeleter {
    void operator()(CURL* handle) const { curlApi().easyCleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

/// What curl's callbacks of a transfer are handed: its exchange, until that has gone. curl may still call back
/// within the call in which the exchange went, so this outlives it, as long as the handle.
struct CurlTransfer {
    HttpExchange* exchange;
    /// The request's header fields, which curl reads as long as it has the handle.
    curl_slist* headers = nullptr;

    ~CurlTransfer() { curlApi().slistFreeAll(headers); }
};

/// curl says which sockets and which moment it waits for, and is told when they come. Its own timer serves curl's
/// inner workings only; every limit of a request runs on the program's `Clock`. It serves the thread that made it,
/// and only that one: curl's handles must not be shared between threads.
class CurlDriver : public std::enable_shared_from_this<CurlDriver> {
public:
    /// The one of this thread, which its clients share, as they share what curl keeps of the authorities it has read.
    static std::shared_ptr<CurlDriver> ofThisThread();

    CurlDriver();
    ~CurlDriver();
    CurlDriver(const CurlDriver&) = delete;
    CurlDriver& operator=(const CurlDriver&) = delete;

    /// Takes the handle, which it frees once the transfer is out.
    void add(std::shared_ptr<CurlTransfer> transfer, CurlHandle handle);
    /// Takes the transfer out at once, or after curl's current call when it is inside one. Its exchange is told
    /// nothing more.
    void remove(CURL* handle);

private:
    /// The handle goes first, before what it reads.
    struct Transfer {
        std::shared_ptr<CurlTransfer> callbacks;
        CurlHandle handle;
    };
    /// Made with the socket, switched on and off as curl asks.
    struct Watch {
        std::unique_ptr<QSocketNotifier> reading;
        std::unique_ptr<QSocketNotifier> writing;
        CURL* handle;
    };

    static int onSocket(CURL* handle, curl_socket_t socket, int what, void* driver, void* watch);
    static int onTimer(CURLM* multi, long milliseconds, void* driver);
    void watch(CURL* handle, curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);
    void settle();
    void assertThread() const;

    CURLM* m_multi;
    const QThread* m_thread;
    QTimer m_timer;
    std::map<curl_socket_t, Watch> m_watches;
    std::map<CURL*, Transfer> m_transfers;
    std::vector<Transfer> m_removals;
    bool m_isActing = false;
};

} // namespace veltora
