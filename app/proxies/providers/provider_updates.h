// Refreshing the core's proxy and rule providers, and giving one the content of a file.
#pragma once

#include "base/provider/container.h"
#include "storage/records/external_provider.h"

namespace veltora {

QString providerUpdatingKey(const QString& name);

/// The core's reason for a failure, or an empty text. The provider's entry is refreshed when it succeeds.
Task<QString> updateProvider(Container* container, QString name);

/// The user picks a file, which the core loads in place of the provider's content. Only then does the file replace the
/// provider's own, which must lie in the home directory. Fails with the reason for a refusal.
Task<> uploadProviderFile(Container* container, ExternalProvider provider);

} // namespace veltora
