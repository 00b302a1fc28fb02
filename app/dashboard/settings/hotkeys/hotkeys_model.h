// The five actions that can have a global hot key, and the recording, checking and storing of one.
#pragma once

#include "storage/settings/app_setting_props.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// One action's row: `key` is the action's name.
struct HotkeyRow {
    QString key;
    QString label;
    QString binding;
    bool operator==(const HotkeyRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(HotkeyRow, (), (key, label, binding))

/// Replaces the action's binding where it stands, or appends it.
QList<HotKeyAction> withBinding(QList<HotKeyAction> bindings, const HotKeyAction& binding);

class HotkeysModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// A row per action, updated in place, so that the row that opened the recorder keeps the focus.
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)

public:
    KeyedListModel* rows() { return &m_rows; }

    Q_INVOKABLE void record(const QString& action);

private:
    void start() override;
    Task<> recordAndStore(HotKeyAction binding);
    void store(const HotKeyAction& binding);
    void updateRows();

    KeyedList<HotkeyRow> m_rows;
};

} // namespace veltora
