// The settings page: the pages that the navigation has no room for, the language, and the entries of the settings.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class ToolsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// The rows of "More": each has the `page` of its label, an `icon`, a `title` and a `subtitle`.
    Q_PROPERTY(QVariantList moreItems READ moreItems NOTIFY changed)
    /// The name of the stored language, or "Default".
    Q_PROPERTY(QString language READ language NOTIFY changed)
    Q_PROPERTY(bool isDeveloperMode READ isDeveloperMode NOTIFY changed)

public:
    QVariantList moreItems() const;
    QString language() const;
    bool isDeveloperMode() const;

    /// Dismissing the choice keeps the language.
    Q_INVOKABLE void chooseLanguage() { run(askLanguage()); }
    Q_INVOKABLE void openApplicationSettings() { open("Dashboard/settings/application/ApplicationSettingsPage.qml"); }
    Q_INVOKABLE void openHotkeys() { open("Dashboard/settings/hotkeys/HotkeyManagementPage.qml"); }
    Q_INVOKABLE void openDeveloperMode() { open("Dashboard/settings/developer/DeveloperModePage.qml"); }
    Q_INVOKABLE void openAbout() { open("Dashboard/settings/about/AboutPage.qml"); }

private:
    void start() override;
    void open(const QString& file);
    Task<> askLanguage();
};

} // namespace veltora
