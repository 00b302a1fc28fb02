#include "dashboard/cards/memory_info_model.h"

#include "base/log.h"
#include "core/core_controller.h"
#include "platform/process_memory.h"
#include "state/services.h"
#include "storage/records/traffic.h"
#include "ui_kit/frames.h"

namespace veltora {

const State<qint64> memoryUsageProvider{"memoryUsageProvider", 0};

namespace {

/// The core's part of the last sum, which stands in for a reply that cannot be read.
const State<qint64> coreMemoryProvider{"coreMemoryProvider", 0};

} // namespace

QString MemoryInfoModel::value() const {
    return trafficShowOf(static_cast<double>(container().read(memoryUsageProvider))).value;
}

QString MemoryInfoModel::unit() const {
    return trafficShowOf(static_cast<double>(container().read(memoryUsageProvider))).unit;
}

void MemoryInfoModel::setShown(bool shown) {
    if (std::exchange(m_shown, shown) == shown) {
        return;
    }
    if (!shown) {
        m_nextRefresh = {};
    } else if (!m_isRefreshing) {
        spawn(refreshOnce());
    }
    emit changed();
}

void MemoryInfoModel::forceCoreGc() {
    spawn(container().read(coreControllerProvider).forceGc());
}

void MemoryInfoModel::start() {
    watch(memoryUsageProvider);
}

Task<> MemoryInfoModel::refreshOnce() {
    m_isRefreshing = true;
    const auto done = finally(this, [this] { m_isRefreshing = false; });
    // The reading waits for the frame in hand, so that it does not take a turn from the drawing.
    if (QQuickWindow* window = windowOf(this)) {
        co_await nextFrame(window);
    }
    const qint64 own = residentMemoryBytes();
    const std::optional<qint64> core =
        container().read(coreControllerProvider).isCoreConnected() ? co_await coreMemory() : 0;
    // A reply that cannot be read tells nothing of the core, whose last figure stands; the program's own still counts.
    if (core) {
        container().set(coreMemoryProvider, *core);
    }
    container().set(memoryUsageProvider, own + container().read(coreMemoryProvider));
    if (m_shown) {
        m_nextRefresh = container().read(clockProvider).after(memoryRefreshPeriod, [this] { spawn(refreshOnce()); });
    }
}

Task<std::optional<qint64>> MemoryInfoModel::coreMemory() {
    try {
        const QString text = co_await container().read(coreControllerProvider).fetchCoreMemory();
        bool isNumber = false;
        const qint64 bytes = text.toLongLong(&isNumber);
        if (text.isEmpty()) {
            co_return 0;
        }
        if (!isNumber || bytes < 0) {
            throw Error("not a number of bytes: " + text.left(40));
        }
        co_return bytes;
    } catch (const std::exception& error) {
        writeLog("The core's memory cannot be read", error);
    }
    co_return std::nullopt;
}

} // namespace veltora
