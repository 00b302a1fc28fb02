// The pages of the advanced configuration that live in other folders, and are opened by their files.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class AdvancedConfigModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void openOnDemand() { open("Dashboard/settings/wifi/ExcludeSsidsPage.qml"); }
    Q_INVOKABLE void openAddedRules();
    Q_INVOKABLE void openScripts();

private:
    void open(const QString& file);
};

} // namespace veltora
