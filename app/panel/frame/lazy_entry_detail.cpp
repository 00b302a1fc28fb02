/*
 * Fetches the full body at most once, and only for an entry whose listed body is blank.
 */
#include "panel/frame/lazy_entry_detail.h"

namespace veltora {

void LazyEntryDetail::expand() {
    if (m_isRequested || !m_body.trimmed().isEmpty()) {
        return;
    }
    // Set before following, since a body that is already loaded is delivered, and changed()
    // emitted, during the call.
    m_isRequested = true;
    m_subscription = m_follow(m_state, [this](const QString& body) {
        m_body = body;
        emit changed();
    });
    emit changed();
}

} // namespace veltora
