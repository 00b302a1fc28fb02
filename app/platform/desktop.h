// What the program asks of the desktop around its window, beyond what `QWindow` does by itself.
#pragma once

#include <memory>

class QWindow;

namespace veltora {

class Desktop {
public:
    virtual ~Desktop() = default;

    /// 0 on any other system, which therefore keeps its title bar.
    virtual int readMacosMajorVersion() const;

    /// Lets the content reach the top edge; the window's buttons stay.
    virtual void hideTitleBar(QWindow& window) = 0;

    virtual void setShownInDock(bool shown) = 0;

    /// Shows the window, restored if it was minimised, in front of the other applications and with the focus.
    virtual void bringToFront(QWindow& window);

    /// Makes the system hand links of the `deepLinkSchemes` to this executable. A failure is logged.
    virtual void registerLinkSchemes() = 0;
};

std::unique_ptr<Desktop> makeDesktop();

} // namespace veltora
