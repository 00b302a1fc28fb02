#include "tray_manager/status_item.h"

#include "tray_manager/macos/native_menu.h"

#include <QGuiApplication>
#include <QPalette>

using veltora::TrayMouseEvent;

/// Lies over the item's button and takes its mouse events.
@interface VeltoraMouseView : NSView
@property(nonatomic, copy) void (^onMouse)(TrayMouseEvent);
@end

@implementation VeltoraMouseView

- (void)mouseDown:(NSEvent*)event {
    [(NSButton*)[self superview] highlight:YES];
    self.onMouse(TrayMouseEvent::onTrayIconMouseDown);
}

- (void)mouseUp:(NSEvent*)event {
    [(NSButton*)[self superview] highlight:NO];
    self.onMouse(TrayMouseEvent::onTrayIconMouseUp);
}

- (void)rightMouseDown:(NSEvent*)event {
    self.onMouse(TrayMouseEvent::onTrayIconRightMouseDown);
}

- (void)rightMouseUp:(NSEvent*)event {
    self.onMouse(TrayMouseEvent::onTrayIconRightMouseUp);
}

@end

namespace veltora {

namespace {

class MacStatusItem final : public StatusItem {
public:
    explicit MacStatusItem(StatusItemEvents events) : m_onMenuItemClick(std::move(events.onMenuItemClick)) {
        const auto onMouse = std::move(events.onMouse);
        VeltoraMouseView* view = [[VeltoraMouseView alloc] initWithFrame:[[m_item button] bounds]];
        view.onMouse = ^(TrayMouseEvent event) {
          onMouse(event);
        };
        [view setAutoresizingMask:NSViewWidthSizable | NSViewHeightSizable];
        [[m_item button] addSubview:view];
    }

    ~MacStatusItem() override { [[NSStatusBar systemStatusBar] removeStatusItem:m_item]; }

    void resize(qreal width) override { [m_item setLength:width]; }

    void draw(const TrayFace& face) override {
        const qreal height = [[NSStatusBar systemStatusBar] thickness];
        const QColor ink = face.isTemplate ? QColor(Qt::black) : QGuiApplication::palette().color(QPalette::WindowText);
        CGImageRef pixels = face.render(height, ink, qGuiApp->devicePixelRatio()).toCGImage();
        NSImage* image = [[NSImage alloc] initWithCGImage:pixels size:NSMakeSize(face.width(), height)];
        CGImageRelease(pixels);
        [image setTemplate:face.isTemplate];
        [[m_item button] setImage:image];
    }

    void setToolTip(const QString& toolTip) override { [[m_item button] setToolTip:toolTip.toNSString()]; }

    void setMenu(const TrayMenu& menu) override { m_menu = menu; }

    void popUpMenu() override {
        // While the item has a menu it takes the clicks itself, so it has one only until that closes.
        NSStatusItem* item = m_item;
        __weak NSStatusItem* weakItem = item;
        VeltoraMenu* menu = [[VeltoraMenu alloc] initWithItems:m_menu onClick:m_onMenuItemClick];
        menu.onClose = ^{
          [weakItem setMenu:nil];
        };
        // The chosen item's action comes after the closing, and needs its menu.
        m_shownMenu = menu;
        [item setMenu:menu];
        // The click returns only when the menu has closed, so it must not be made inside a channel call.
        [[item button] performSelector:@selector(performClick:) withObject:nil afterDelay:0];
    }

    std::optional<QRectF> bounds() const override {
        NSWindow* window = [[m_item button] window];
        NSScreen* screen = [NSScreen mainScreen];
        if (!window || !screen) {
            return std::nullopt;
        }
        return measuredFromTop(QRectF::fromCGRect([window frame]), [screen frame].size.height);
    }

private:
    std::function<void(qint64)> m_onMenuItemClick;
    TrayMenu m_menu;
    VeltoraMenu* m_shownMenu = nil;
    NSStatusItem* m_item = [[NSStatusBar systemStatusBar] statusItemWithLength:NSVariableStatusItemLength];
};

} // namespace

std::unique_ptr<StatusItem> makeStatusItem(StatusItemEvents events) {
    return std::make_unique<MacStatusItem>(std::move(events));
}

} // namespace veltora
