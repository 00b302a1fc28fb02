// The look that the user has chosen for the whole system.
#pragma once

#include "base/subscription.h"

#include <QtGlobal>

#include <optional>

namespace veltora {

struct Appearance {
    bool isDark = false;
    /// As 0xAARRGGBB; none where the system has no accent.
    std::optional<quint32> accentColor;
    double textScale = 1.0;
    bool operator==(const Appearance&) const = default;
};

class SystemAppearance {
public:
    virtual ~SystemAppearance() = default;

    /// Never waits: a system that has to be asked answers with a change shortly after the start.
    const Appearance& current() const { return m_current; }
    Subscription onChanged(std::function<void(Appearance)> listener) { return m_listeners.add(std::move(listener)); }

protected:
    void publish(const Appearance& appearance) {
        if (std::exchange(m_current, appearance) != appearance) {
            m_listeners.notify(appearance);
        }
    }

private:
    Appearance m_current;
    Listeners<Appearance> m_listeners;
};

std::unique_ptr<SystemAppearance> makeSystemAppearance();

} // namespace veltora
