// A `TrayMenu` as AppKit shows it.
#pragma once

#include "tray_manager/tray_menu.h"

#import <AppKit/AppKit.h>

/// Makes its items when it is about to open, since a group can hold thousands of nodes.
@interface VeltoraMenu : NSMenu <NSMenuDelegate>
@property(nonatomic, copy) void (^onClose)(void);
- (instancetype)initWithItems:(const veltora::TrayMenu&)items onClick:(const std::function<void(qint64)>&)onClick;
@end
