// The three ways in which a new profile comes in: a picture of a QR code, a file, or an address typed in.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

/// The message for a text that is no address to download a profile from, and the empty text for one that is.
QString profileUrlError(const QString& text);

class AddProfileModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void scanQrCode();
    Q_INVOKABLE void importFile();
    Q_INVOKABLE void promptUrl();

private:
    Task<> addFromQrPicture();
    Task<> addFromFile();
    Task<> addFromTypedUrl();
};

} // namespace veltora
