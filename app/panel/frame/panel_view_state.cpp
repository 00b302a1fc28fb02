#include "panel/frame/panel_view_state.h"

#include "base/text.h"

namespace veltora {

void PanelViewState::show(const std::exception_ptr& error, bool isLoading, bool hasData, bool isEmpty) {
    // What was shown stays while a retry or a refresh runs; only a first load has nothing to show meanwhile.
    const Face face = error ? Failed : !hasData ? Loading : isEmpty ? Empty : Content;
    const QString text = error ? htmlToPlainText(errorText(error)) : QString();
    const bool isRetrying = error && isLoading;
    const bool isReloading = !error && hasData && isLoading;
    if (face != m_face || text != m_error || isRetrying != m_isRetrying || isReloading != m_isReloading) {
        m_face = face;
        m_error = text;
        m_isRetrying = isRetrying;
        m_isReloading = isReloading;
        emit changed();
    }
}

} // namespace veltora
