#include "proxies/profiles/add_profile_model.h"

#include "base/text.h"
#include "l10n/messages.h"
#include "state/actions/profiles_action.h"
#include "state/import_file.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/pictures/qr_code.h"

namespace veltora {

QString profileUrlError(const QString& text) {
    return text.isEmpty()          ? messages::emptyTip(messages::url())
           : !isHttpOrFtpUrl(text) ? messages::urlTip(messages::url())
                                   : QString();
}

void AddProfileModel::scanQrCode() {
    run(addFromQrPicture());
}

void AddProfileModel::importFile() {
    run(addFromFile());
}

void AddProfileModel::promptUrl() {
    run(addFromTypedUrl());
}

Task<> AddProfileModel::addFromQrPicture() {
    const std::optional<ImportedFile> picture = co_await pickImportFile(&container(), FileKind::image);
    if (!picture) {
        co_return;
    }
    const std::optional<QString> text = readQrCode(QImage::fromData(picture->bytes));
    if (!text || !isHttpOrFtpUrl(*text)) {
        throw Error(messages::pleaseUploadValidQrcode());
    }
    co_await container().read(profilesActionProvider).addProfileFromUrl(*text);
}

Task<> AddProfileModel::addFromFile() {
    const std::optional<ImportedFile> file = co_await pickImportFile(&container());
    if (file) {
        co_await container().read(profilesActionProvider).importProfileFromFile(file->name, file->bytes);
    }
}

Task<> AddProfileModel::addFromTypedUrl() {
    const std::optional<QString> url = co_await showTextInputDialog(this, {.title = messages::importFromURL(),
                                                                           .label = messages::url(),
                                                                           .validator = profileUrlError,
                                                                           .maximumLength = 2048,
                                                                           .isAddress = true,
                                                                           .validatesOnLeave = true});
    if (url) {
        co_await container().read(profilesActionProvider).addProfileFromUrl(*url);
    }
}

} // namespace veltora
