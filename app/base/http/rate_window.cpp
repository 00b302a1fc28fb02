#include "base/http/rate_window.h"

#include <algorithm>

namespace veltora {

void RateWindow::begin(qint64 at) {
    if (!m_begun) {
        m_begun = at;
    }
}

void RateWindow::arrive(qint64 at, qint64 count) {
    begin(at);
    m_received += count;
    while (!m_arrivals.empty() && m_arrivals.front().total <= m_received - m_needed) {
        m_arrivals.pop_front();
    }
    if (!m_arrivals.empty() && m_arrivals.back().at == at) {
        m_arrivals.back().total = m_received;
    } else {
        m_arrivals.push_back({.at = at, .total = m_received});
    }
}

std::optional<qint64> RateWindow::dueAt() const {
    if (!m_begun) {
        return std::nullopt;
    }
    // The window that ends at the due time holds fewer than `m_needed` bytes once the oldest arrival that still
    // counts lies outside it; before any has come, the window that opened with the first byte decides.
    if (m_received < m_needed || m_arrivals.empty()) {
        return *m_begun + m_window;
    }
    return std::max(*m_begun, m_arrivals.front().at) + m_window;
}

} // namespace veltora
