// The product's name and version, and the update check that the user asks for.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class AboutModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    QString name() const;
    QString version() const;

    /// Each press checks again, and each check ends with its own answer.
    Q_INVOKABLE void checkForUpdate();

private:
    void start() override;
};

} // namespace veltora
