// Opening the panel's own web site inside the program, for what its API cannot do: browser-verified sign-in and
// payments that continue on a web page.
#pragma once

#include "base/task.h"

#include <QString>

namespace veltora {

struct ServiceCenterRequest {
    /// Loaded first.
    QString startUrl;
    /// The panel's web site, whose origin is trusted.
    QString baseUrl;
    QString title;
};

/// Ends when the user closes the page.
Task<> openServiceCenter(const QObject* context, ServiceCenterRequest request);

} // namespace veltora
