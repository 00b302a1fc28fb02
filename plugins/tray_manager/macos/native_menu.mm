#include "tray_manager/macos/native_menu.h"

using veltora::TrayEntryType;

@implementation VeltoraMenu {
    veltora::TrayMenu _unmadeItems;
    std::function<void(qint64)> _onClick;
}

- (instancetype)initWithItems:(const veltora::TrayMenu&)items onClick:(const std::function<void(qint64)>&)onClick {
    if ((self = [super initWithTitle:@""])) {
        _unmadeItems = items;
        _onClick = onClick;
        [self setAutoenablesItems:NO];
        [self setDelegate:self];
    }
    return self;
}

- (void)menuNeedsUpdate:(NSMenu*)menu {
    for (const veltora::TrayMenuItem& item : std::exchange(_unmadeItems, {})) {
        [self addItem:item.type == TrayEntryType::separator ? [NSMenuItem separatorItem] : [self nativeItemFor:item]];
    }
}

- (NSMenuItem*)nativeItemFor:(const veltora::TrayMenuItem&)item {
    NSMenuItem* native = [[NSMenuItem alloc] initWithTitle:item.label.toNSString() action:nullptr keyEquivalent:@""];
    [native setTag:item.id];
    [native setToolTip:item.toolTip.isEmpty() ? nil : item.toolTip.toNSString()];
    [native setEnabled:item.isEnabled];
    [native setState:item.state == Qt::Checked     ? NSControlStateValueOn
                     : item.state == Qt::Unchecked ? NSControlStateValueOff
                                                   : NSControlStateValueMixed];
    if (item.type == TrayEntryType::submenu) {
        [native setSubmenu:[[VeltoraMenu alloc] initWithItems:item.submenu onClick:_onClick]];
    } else {
        [native setTarget:self];
        [native setAction:@selector(statusItemMenuButtonClicked:)];
    }
    return native;
}

- (void)statusItemMenuButtonClicked:(NSMenuItem*)sender {
    _onClick([sender tag]);
}

- (void)menuDidClose:(NSMenu*)menu {
    if (self.onClose) {
        self.onClose();
    }
}

@end
