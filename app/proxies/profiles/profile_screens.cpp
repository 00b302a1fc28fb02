#include "proxies/profiles/profile_screens.h"

#include "core/config/protected_payload.h"
#include "l10n/messages.h"
#include "proxies/profiles/profile_texts.h"
#include "state/profiles/config_builder.h"
#include "state/profiles/profile_store.h"
#include "state/safe_run.h"
#include "state/services.h"
#include "state/user_interface.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/navigation/route.h"

#include <QPointer>

namespace veltora {
namespace {

Task<QString> generatePreviewText(Container* container, Id profileId) {
    try {
        co_return QString::fromUtf8((co_await buildCoreConfig(container, profileId)).yaml);
    } catch (const std::exception& error) {
        container->read(userInterfaceProvider).showMessage(errorText(error));
    }
    co_return QString();
}

/// A refusal, or a check that could not be made, leaves the editor open with the text.
Task<> closeWhenValid(Container* container, QPointer<const QObject> page, Id profileId, QString text) {
    try {
        co_await container->read(profileStoreProvider).validate(profileId, text.toUtf8());
    } catch (const std::exception& error) {
        reportFailure(*container, error, {.title = messages::tip(), .asMessage = false});
        co_return;
    }
    if (page) {
        closeRoute(page, text);
    }
}

Task<bool> mayCloseEditor(Container* container, QPointer<const QObject> page, Id profileId, QString title, QString text,
                          QString original) {
    if (text == original || !page) {
        co_return true;
    }
    if (co_await showConfirmDialog(page, {.text = messages::hasCacheChange(), .title = title}) != true) {
        co_return true;
    }
    spawn(closeWhenValid(container, page, profileId, text));
    co_return false;
}

} // namespace

bool isProtectedContent(Container& container, const QByteArray& bytes) {
    return isProtectedPayload(bytes, container.read(installationProvider).protectedPrefix);
}

CodeEditorRequest profilePreviewRequest(Container* container, Profile profile) {
    return {.title = labelOrId(profile),
            .load = [container, id = profile.id] { return generatePreviewText(container, id); },
            .languages = {Language::yaml}};
}

CodeEditorRequest profileFileEditorRequest(Container* container, Id profileId, QString title, QString text) {
    return {.title = std::move(title),
            .content = text,
            .languages = {Language::yaml},
            .onSave = [container,
                       profileId](const QObject* page, const QString&,
                                  const QString& edited) { return closeWhenValid(container, page, profileId, edited); },
            .onCloseRequest =
                [container, profileId, text](const QObject* page, const QString& title, const QString& edited) {
                    return mayCloseEditor(container, page, profileId, title, edited, text);
                }};
}

Task<> openProfilePreview(const QObject* context, Profile profile) {
    Container& container = containerOf(context);
    if (co_await container.read(profileStoreProvider).isProtectedProfileFile(profile.id)) {
        container.read(userInterfaceProvider).showMessage(messages::protectedProfileHidden());
        co_return;
    }
    co_await openCodeEditor(context, profilePreviewRequest(&container, std::move(profile)));
}

} // namespace veltora
