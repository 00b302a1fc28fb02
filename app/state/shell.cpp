/*
 * Defines the cell for the shell, null until one is set.
 */
#include "state/shell.h"

namespace veltora {

const State<Shell*> shellProvider{"shellProvider", nullptr};

} // namespace veltora
