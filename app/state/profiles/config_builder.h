// Gathers everything that a profile's configuration is made from, and has it generated in the background.
#pragma once

#include "base/provider/container.h"
#include "core/config/generator.h"

namespace veltora {

/// The user's core settings as the core gets them: TUN is on only when it has been authorised.
PatchClashConfig effectiveCoreSettings(Container& container);

/// For a profile that is not protected. Without a profile the configuration has the user's settings alone, so that the
/// ports are served all the same. The profile's content is read from `contentPath` when it is given: content that is
/// to become the profile's, which the core checks as it would run it.
Task<GeneratedConfig> buildCoreConfig(Container* container, std::optional<Id> profileId,
                                      std::optional<QString> contentPath = std::nullopt);

} // namespace veltora
