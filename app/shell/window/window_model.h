// What the views of the shell ask of the window.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class WindowModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// As the window's close button does; with `mayExit` off the window is only hidden.
    Q_INVOKABLE void requestClose(bool mayExit);
};

} // namespace veltora
