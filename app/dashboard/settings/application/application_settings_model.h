// The switches of the application's own behaviour, each of which stores one field of `AppSettingProps`.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class ApplicationSettingsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// By the field's name.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)

public:
    QVariantMap values() const;

    /// Stores the field, and nothing when it holds the value already.
    Q_INVOKABLE void change(const QString& field, bool value);

private:
    void start() override;
};

} // namespace veltora
