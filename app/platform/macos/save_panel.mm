#include "platform/save_panel.h"

#include "base/async.h"
#include "base/completer.h"
#include "base/error.h"
#include "base/files.h"

#import <AppKit/AppKit.h>

namespace veltora {
namespace {

class NativeSavePanel final : public SavePanel {
public:
    Task<bool> saveFile(QString proposedName, QString directory, QByteArray content) override {
        const Completer<std::optional<QString>> chosen;
        NSSavePanel* panel = [NSSavePanel savePanel];
        panel.nameFieldStringValue = proposedName.toNSString();
        panel.directoryURL = [NSURL fileURLWithPath:directory.toNSString() isDirectory:YES];
        [panel beginWithCompletionHandler:^(NSModalResponse response) {
          chosen.complete(response == NSModalResponseOK ? std::optional(QString::fromNSString(panel.URL.path))
                                                        : std::nullopt);
        }];
        const std::optional<QString> path = co_await chosen.task();
        if (!path) {
            co_return false;
        }
        co_await inBackground([path = *path, content] { writeFileCreating(path, content); });
        co_return true;
    }
};

} // namespace

std::unique_ptr<SavePanel> makeSavePanel() {
    return std::make_unique<NativeSavePanel>();
}

} // namespace veltora
