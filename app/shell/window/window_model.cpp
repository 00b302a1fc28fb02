/*
 * Hands a close request from the views to the shell, without waiting.
 */
#include "shell/window/window_model.h"

#include "state/shell.h"

namespace veltora {

void WindowModel::requestClose(bool mayExit) {
    spawn(container().read(shellProvider)->onWindowCloseRequest(mayExit));
}

} // namespace veltora
