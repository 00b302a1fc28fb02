// Carries the transfers of one thread's HTTP exchanges on libcurl, from that thread's event loop.
#pragma once

#include "base/http/curl_library.h"

#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace veltora {

struct CurlHandleDeleter {
    void operator()(CURL* handle) const { curlApi().easyCleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

/// Who is told what becomes of a transfer.
class CurlTransferListener {
public:
    /// curl has read what came on the connection.
    virtual void hasRead() = 0;
    /// curl is done with the transfer.
    virtual void transferDone(CURLcode code) = 0;

protected:
    ~CurlTransferListener() = default;
};

/// What the driver and curl's callbacks of a transfer are handed: its listener, until that has gone. curl may still
/// call back within the call in which the listener went, so this outlives it, as long as the handle.
struct CurlTransfer {
    CurlTransferListener* listener;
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
    /// Throws an `Error` when curl cannot make one.
    static std::shared_ptr<CurlDriver> ofThisThread();

    /// Throws an `Error` when curl cannot make its multi handle.
    CurlDriver();
    ~CurlDriver();
    CurlDriver(const CurlDriver&) = delete;
    CurlDriver& operator=(const CurlDriver&) = delete;

    /// Takes the handle, which it frees once the transfer is out. Says why when curl refused to take it; the transfer
    /// is then out already.
    std::optional<QString> add(std::shared_ptr<CurlTransfer> transfer, CurlHandle handle);
    /// Takes the transfer out at once, or after curl's current call when it is inside one. Its listener is told
    /// nothing more.
    void remove(CURL* handle);

private:
    /// The handle goes first, before what it reads.
    struct Carried {
        std::shared_ptr<CurlTransfer> transfer;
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
    std::map<CURL*, Carried> m_transfers;
    std::vector<Carried> m_removals;
    bool m_isActing = false;
};

} // namespace veltora
