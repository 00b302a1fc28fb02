// Keeps what a profile makes the core open, read, write, fetch or serve within what the program allows. The core may
// run as root.
#pragma once

#include "base/json.h"

namespace veltora {

/// A profile as the core may be handed it. Each key that is read here is compared in every spelling: a section that
/// is checked keeps only the core's spelling, and so do the keys checked inside it.
/// - The closed keys are dropped (`dropClosedKeys`).
/// - A provider whose URL is not http or https is left out, with what names it, since the core would fetch whatever it
///   names, a file of the machine's among them; so is a `geox-url` entry.
/// - A provider with a URL gets a file of its own in `providersDirectory`; one without keeps a relative path that
///   stays inside `home` with its links followed, and one that leads out is moved there too.
/// - A proxy's certificate, key or authority file that leads out of `home` is left out of it.
/// Each thing that is left out is logged.
void confineProfile(json::object& config, const QString& home, const QString& providersDirectory);

} // namespace veltora
