// What to show in a page, a sheet or a dialog.
#pragma once

#include <QQmlComponent>
#include <QVariantMap>

#include <variant>

namespace veltora {

struct View {
    /// A QML file below the "Veltora" modules, such as "Kit/dialogs/ConfirmDialog.qml", or a component of a screen.
    std::variant<QString, QQmlComponent*> source;
    QVariantMap properties;
};

} // namespace veltora
