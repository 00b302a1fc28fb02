#include "ui_kit/accessibility/kit_accessibility.h"

#include "ui_kit/accessibility/password_accessible.h"
#include "ui_kit/accessibility/quick/quick_item_accessible.h"

#include <QAccessible>

namespace veltora {
namespace {

QAccessibleInterface* kitFactory(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isQuickItemType()) {
        return nullptr;
    }
    if (QAccessibleInterface* password = passwordAccessible(object)) {
        return password;
    }
    return quickItemAccessible(static_cast<QQuickItem*>(object));
}

} // namespace

void installKitAccessibility() {
    // Factories are asked from the last one installed, so this one comes before Qt Quick's; Qt installs each once.
    QAccessible::installFactory(kitFactory);
}

} // namespace veltora
