// The five actions that can have a global hot key, and the recording, checking and storing of one.
#pragma once

#include "storage/settings/app_setting_props.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// Replaces the action's binding where it stands, or appends it.
QList<HotKeyAction> withBinding(QList<HotKeyAction> bindings, const HotKeyAction& binding);

class HotkeysModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// One map per action: its `action` name, `title` and `binding` text.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    QVariantList rows() const;

    Q_INVOKABLE void record(const QString& action);

private:
    void start() override;
    Task<> recordAndStore(HotKeyAction binding);
    void store(const HotKeyAction& binding);
};

} // namespace veltora
