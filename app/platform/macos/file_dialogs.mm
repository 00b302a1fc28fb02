#include "platform/file_dialogs.h"

#include "base/async.h"
#include "base/completer.h"
#include "base/error.h"
#include "base/files.h"

#import <AppKit/AppKit.h>
#import <UniformTypeIdentifiers/UniformTypeIdentifiers.h>

namespace veltora {
namespace {

class NativeFileDialogService final : public FileDialogService {
public:
    Task<std::optional<QString>> openFile(QString directory, FileKind kind) override {
        const Completer<std::optional<QString>> chosen;
        NSOpenPanel* panel = [NSOpenPanel openPanel];
        panel.canChooseFiles = YES;
        panel.canChooseDirectories = NO;
        panel.allowsMultipleSelection = NO;
        panel.directoryURL = [NSURL fileURLWithPath:directory.toNSString() isDirectory:YES];
        if (kind == FileKind::image) {
            panel.allowedContentTypes = @[ UTTypeImage ];
        }
        [panel beginWithCompletionHandler:^(NSModalResponse response) {
          chosen.complete(response == NSModalResponseOK ? std::optional(QString::fromNSString(panel.URL.path))
                                                        : std::nullopt);
        }];
        co_return co_await chosen.task();
    }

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

std::unique_ptr<FileDialogService> makeFileDialogService() {
    return std::make_unique<NativeFileDialogService>();
}

} // namespace veltora
