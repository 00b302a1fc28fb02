// What to show in a page, a sheet or a dialog.
#pragma once

#include "base/provider/container.h"

#include <QQmlComponent>
#include <QVariantMap>

#include <memory>
#include <variant>

namespace veltora {

struct View {
    /// A QML file below the "Veltora" modules, such as "Kit/dialogs/ConfirmDialog.qml", or a component of a screen.
    std::variant<QString, QQmlComponent*> source;
    QVariantMap properties;
    /// Providers that the view, and all that it opens, have as their own: the record that an editor edits, say.
    std::vector<Override> overrides;
    /// Set by the navigation: the providers of the screen that opens the view, with `overrides` laid over them.
    std::shared_ptr<Container> scope;
};

} // namespace veltora
