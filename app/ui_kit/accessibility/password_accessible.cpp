#include "ui_kit/accessibility/password_accessible.h"

#include "ui_kit/accessibility/item_accessible.h"
#include "ui_kit/accessibility/quick/quick_item_accessible.h"

#include <QAccessible>

namespace veltora {
namespace {

constexpr const char* protectedMark = "_veltoraProtectedPassword";

/// Qt's own interface of a password input hands its text to anyone on the session bus who asks, and a Templates
/// TextField loses its name to it. This one has no text interface, so that the bridge also drops the input's text
/// events, which carry what was typed.
class PasswordAccessible : public ItemAccessible {
public:
    using ItemAccessible::ItemAccessible;

    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QAccessible::State state() const override {
        QAccessible::State state = itemState();
        if (item() != nullptr) {
            state.passwordEdit = true;
            state.readOnly = item()->property("readOnly").toBool();
            state.editable = !state.readOnly;
        }
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (item() == nullptr) {
            return {};
        }
        switch (type) {
        case QAccessible::Name:
            return item()->property("accessibleName").toString();
        case QAccessible::Description:
            return item()->property("accessibleDescription").toString();
        default:
            return {};
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
};

} // namespace

QAccessibleInterface* passwordAccessible(QObject* object) {
    if (object != nullptr && object->isQuickItemType() && object->property(protectedMark).toBool()) {
        return new PasswordAccessible(static_cast<QQuickItem*>(object));
    }
    return nullptr;
}

void PasswordAccessibility::protect(QQuickItem* input) {
    if (input == nullptr || input->property(protectedMark).toBool()) {
        return;
    }
    input->setProperty(protectedMark, true);
    sendNoTextEvents(input);
    // Qt keeps the interface that it gave an object for the object's life, and may have made one already, for an
    // event sent while the input was being made.
    QAccessibleInterface* served = QAccessible::queryAccessibleInterface(input);
    if (served != nullptr && dynamic_cast<PasswordAccessible*>(served) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(served));
    }
}

} // namespace veltora
