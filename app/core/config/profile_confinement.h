// Keeps what a profile makes the core open, read, write, fetch or serve within what the program allows. The core may
// run as root.
#pragma once

#include "base/json.h"
#include "core/config/left_out.h"

namespace veltora {

/// A profile as the core may be handed it. Each key that is read here is compared in every spelling: a section that
/// is checked keeps only the core's spelling, and so do the keys checked inside it, so that after this an exact read
/// of one of them sees what the core will see.
/// - The closed keys are dropped (`dropClosedKeys`).
/// - A provider whose URL is not http or https is left out, with what names it, since the core would fetch whatever it
///   names, a file of the machine's among them; so is a `geox-url` entry.
/// - A provider with a URL gets a file of its own in `providersDirectory`; one without keeps a relative path that
///   stays inside `home` with its links followed, and one that leads out is moved there too.
/// - A certificate, key or authority of a node, at any depth of its options and also in an inline provider, is whole
///   PEM text or a file inside `home`; any other is left out of the node.
/// Each thing that is left out goes to `leftOut`.
void confineProfile(json::object& config, const QString& home, const QString& providersDirectory, LeftOut& leftOut);

} // namespace veltora
