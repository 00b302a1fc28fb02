#include "host/application.h"

#import <AppKit/AppKit.h>

/// Stands before Qt's application delegate, to which it passes whatever it does not answer itself.
@interface VeltoraAppDelegate : NSObject <NSApplicationDelegate>
@property(nonatomic, strong) id<NSApplicationDelegate> next;
@property(nonatomic, copy) void (^onReopen)(void);
@end

@implementation VeltoraAppDelegate

- (BOOL)respondsToSelector:(SEL)selector {
    return [super respondsToSelector:selector] || [self.next respondsToSelector:selector];
}

- (id)forwardingTargetForSelector:(SEL)selector {
    return self.next;
}

- (BOOL)applicationShouldHandleReopen:(NSApplication*)application hasVisibleWindows:(BOOL)hasVisibleWindows {
    self.onReopen();
    return YES;
}

- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(NSApplication*)application {
    return NO;
}

- (BOOL)applicationSupportsSecureRestorableState:(NSApplication*)application {
    return YES;
}

@end

namespace veltora {

std::unique_ptr<QGuiApplication> makeApplication(int& argc, char** argv) {
    return std::make_unique<QGuiApplication>(argc, argv);
}

Subscription watchReopening(std::function<void()> onReopen) {
    VeltoraAppDelegate* delegate = [[VeltoraAppDelegate alloc] init];
    delegate.next = [NSApp delegate];
    delegate.onReopen = ^{
      onReopen();
    };
    [NSApp setDelegate:delegate];
    // The application does not keep its delegate alive; the subscription does.
    return Subscription([delegate] { [NSApp setDelegate:delegate.next]; });
}

} // namespace veltora
