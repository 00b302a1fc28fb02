// The memory card: what the program and the core hold together, asked for every two seconds while the card is in view.
#pragma once

#include "base/clock.h"
#include "base/provider/container.h"
#include "ui_kit/screen_model.h"

namespace veltora {

inline constexpr Milliseconds memoryRefreshPeriod = 2000ms;

/// Bytes; it outlives the card, which shows the last value at once when it comes back.
extern const State<qint64> memoryUsageProvider;

class MemoryInfoModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ value NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY changed)

public:
    QString value() const;
    QString unit() const;
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    /// Asks the core to collect its garbage; the answer does not matter.
    Q_INVOKABLE void forceCoreGc();

private:
    void start() override;
    Task<> refreshOnce();
    /// The core's part: 0 when it does not answer; none, logged, when its answer cannot be read.
    Task<std::optional<qint64>> coreMemory();

    bool m_shown = false;
    bool m_isRefreshing = false;
    Subscription m_nextRefresh;
};

} // namespace veltora
