#include "platform/desktop.h"

#import <AppKit/AppKit.h>
#include <QWindow>

namespace veltora {

namespace {

class MacDesktop final : public Desktop {
public:
    void hideTitleBar(QWindow& window) override {
        NSView* view = (__bridge NSView*)reinterpret_cast<void*>(window.winId());
        NSWindow* native = [view window];
        [native setTitleVisibility:NSWindowTitleHidden];
        [native setTitlebarAppearsTransparent:YES];
        [native setStyleMask:[native styleMask] | NSWindowStyleMaskFullSizeContentView];
    }

    void setShownInDock(bool shown) override {
        [NSApp
            setActivationPolicy:shown ? NSApplicationActivationPolicyRegular : NSApplicationActivationPolicyAccessory];
    }

    void bringToFront(QWindow& window) override {
        Desktop::bringToFront(window);
        [NSApp activateIgnoringOtherApps:YES];
    }

    // The bundle's Info.plist declares them.
    void registerLinkSchemes() override {}
};

} // namespace

std::unique_ptr<Desktop> makeDesktop() {
    return std::make_unique<MacDesktop>();
}

} // namespace veltora
