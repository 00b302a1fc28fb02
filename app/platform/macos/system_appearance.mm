#include "platform/system_appearance.h"

#import <AppKit/AppKit.h>
#include <QColor>

/// Reports changes of the application's appearance and of the system's colours.
@interface VeltoraAppearanceObserver : NSObject
@property(nonatomic, copy) void (^onChange)(void);
@end

@implementation VeltoraAppearanceObserver

- (instancetype)init {
    if ((self = [super init])) {
        [NSApp addObserver:self forKeyPath:@"effectiveAppearance" options:NSKeyValueObservingOptionNew context:nullptr];
        [[NSNotificationCenter defaultCenter] addObserver:self
                                                 selector:@selector(colorsDidChange:)
                                                     name:NSSystemColorsDidChangeNotification
                                                   object:nil];
    }
    return self;
}

- (void)dealloc {
    [NSApp removeObserver:self forKeyPath:@"effectiveAppearance"];
    [[NSNotificationCenter defaultCenter] removeObserver:self];
}

- (void)observeValueForKeyPath:(NSString*)keyPath
                      ofObject:(id)object
                        change:(NSDictionary*)change
                       context:(void*)context {
    [self colorsDidChange:nil];
}

- (void)colorsDidChange:(NSNotification*)notification {
    if (self.onChange) {
        self.onChange();
    }
}

@end

namespace veltora {

namespace {

Appearance readAppearance() {
    NSString* name = [[NSApp effectiveAppearance]
        bestMatchFromAppearancesWithNames:@[ NSAppearanceNameAqua, NSAppearanceNameDarkAqua ]];
    Appearance appearance;
    appearance.isDark = [name isEqualToString:NSAppearanceNameDarkAqua];
    if (NSColor* accent = [[NSColor controlAccentColor] colorUsingColorSpace:[NSColorSpace sRGBColorSpace]]) {
        appearance.accentColor =
            QColor::fromRgbF([accent redComponent], [accent greenComponent], [accent blueComponent]).rgb();
    }
    return appearance;
}

class MacAppearance final : public SystemAppearance {
public:
    MacAppearance() {
        publish(readAppearance());
        m_observer.onChange = ^{
          publish(readAppearance());
        };
    }

    ~MacAppearance() override { m_observer.onChange = nil; }

private:
    VeltoraAppearanceObserver* m_observer = [[VeltoraAppearanceObserver alloc] init];
};

} // namespace

std::unique_ptr<SystemAppearance> makeSystemAppearance() {
    return std::make_unique<MacAppearance>();
}

} // namespace veltora
