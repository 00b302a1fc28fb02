/*
 * Defines the provider through which actions reach the window's UserInterface.
 */
#include "state/user_interface.h"

namespace veltora {

const Service<UserInterface> userInterfaceProvider{"userInterfaceProvider"};

} // namespace veltora
