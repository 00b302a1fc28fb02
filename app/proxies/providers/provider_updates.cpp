/*
 * Updates a provider, or uploads a file to it, through the core controller, then reads its entry
 * back so that the container shows what the core now holds. The two report a refusal differently:
 * an update returns the core's text, while an upload throws it. The container is held by pointer
 * and must outlive both tasks.
 */
#include "proxies/providers/provider_updates.h"

#include "base/files.h"
#include "base/text.h"
#include "core/core_controller.h"
#include "state/import_file.h"
#include "state/page_state.h"
#include "state/run_state.h"
#include "state/services.h"

#include <filesystem>

namespace veltora {
namespace {

Task<> refreshEntry(Container* container, QString name) {
    replaceExternalProvider(*container, co_await container->read(coreControllerProvider).getExternalProvider(name));
}

/// The file itself is not resolved: the write replaces a link there instead of following it.
bool liesInside(const QString& path, const QString& directory) {
    const auto resolved = [](const QString& entry) {
        std::error_code ignored;
        // The appended empty part ends the path with a separator, so that `/data/app2/` does not
        // count as lying inside `/data/app/`.
        return QString::fromStdString(std::filesystem::weakly_canonical(entry.toStdString(), ignored) / "");
    };
    const QFileInfo file(path);
    // Just the parent is resolved, so the name is checked apart: `/data/app/..` has the parent
    // `/data/app` and would otherwise pass.
    return file.isAbsolute() && !QStringList{"", ".", ".."}.contains(file.fileName()) &&
           resolved(file.path()).startsWith(resolved(directory));
}

} // namespace

QString providerUpdatingKey(const QString& name) {
    return "provider_" + name;
}

Task<QString> updateProvider(Container* container, QString name) {
    // Lives in the coroutine's frame, so the mark stays up through the refresh and is dropped on
    // every way out, an exception included.
    const Subscription updating = raiseFlag(*container, isUpdatingProvider(providerUpdatingKey(name)));
    const QString failure = co_await container->read(coreControllerProvider).updateExternalProvider(name);
    if (failure.isEmpty()) {
        co_await refreshEntry(container, name);
    }
    co_return failure;
}

Task<> uploadProviderFile(Container* container, ExternalProvider provider) {
    if (!provider.path) {
        co_return;
    }
    const std::optional<ImportedFile> file = co_await pickImportFile(container);
    if (!file) {
        co_return;
    }
    // The core names the file, and the program writes it: a path that leads elsewhere is not the provider's.
    const QString path = *provider.path;
    if (!liesInside(path, container->read(appPathsProvider).home)) {
        throw Error(path + " is outside the home directory");
    }
    const std::optional<QString> content = decodeUtf8(file->bytes);
    if (!content) {
        throw Error(file->name + " is not UTF-8 text");
    }
    if (const QString refusal =
            co_await container->read(coreControllerProvider).sideLoadProviderFile(provider.name, *content);
        !refusal.isEmpty()) {
        throw Error(refusal);
    }
    // Writes the picked bytes as they were, not the decoded text.
    co_await inBackground([path, bytes = file->bytes] { writeFileCreating(path, bytes); });
    co_await refreshEntry(container, provider.name);
}

} // namespace veltora
