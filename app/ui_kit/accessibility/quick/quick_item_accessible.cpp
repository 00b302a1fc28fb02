#include "ui_kit/accessibility/quick/quick_item_accessible.h"

#include "ui_kit/accessibility/frame_cover.h"

#include <QAccessible>
#include <QMetaMethod>
#include <private/qaccessiblequickitem_p.h>
#include <private/qquickaccessibleattached_p.h>
#include <private/qquickitem_p.h>

namespace veltora {
namespace {

/// Qt's own interface of a Quick item, with three mends. What an open sheet or dialog covers reads as out of sight. Qt
/// lists the actions of the role and then again those that the item answers itself, such as a link's Press or a scroll
/// bar's Increase, so each is offered once here. Qt 6.4 also reads a disabled item as enabled, and offers the actions
/// that it would not take, such as a disabled slider's Increase. Its bridge to AT-SPI offers Increase and Decrease of
/// its own for any item with a value, and answers them with success, so a disabled item has no value to change.
class KitQuickItemAccessible : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        state.disabled = !item()->isEnabled();
        state.invisible = state.invisible || isCoveredByFrame(item());
        return state;
    }

    QStringList actionNames() const override {
        if (!item()->isEnabled()) {
            return {};
        }
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeDuplicates();
        return names;
    }

    void doAction(const QString& name) override {
        if (actionNames().contains(name)) {
            QAccessibleQuickItem::doAction(name);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && !item()->isEnabled()) {
            return nullptr;
        }
        return QAccessibleQuickItem::interface_cast(type);
    }

    void setCurrentValue(const QVariant& value) override {
        if (item()->isEnabled()) {
            QAccessibleQuickItem::setCurrentValue(value);
        }
    }
};

/// The interface of a pressable. A checkable Templates button turns its own check state over on a click and on the
/// Toggle action, which would report a state that the owner never chose, so a pressable is never checkable for Qt:
/// this reports the owner's `switchedOn` and `showsMore` in its place. Qt makes every Templates button a plain button
/// as assistive technology comes, so the role is the pressable's `accessibleRole`.
class PressableAccessible : public KitQuickItemAccessible {
public:
    using KitQuickItemAccessible::KitQuickItemAccessible;

    QAccessible::Role role() const override {
        const auto role = static_cast<QAccessible::Role>(item()->property("accessibleRole").toInt());
        // As Qt reports a checkable button.
        return role == QAccessible::Button && isSwitch() ? QAccessible::CheckBox : role;
    }

    QAccessible::State state() const override {
        QAccessible::State state = KitQuickItemAccessible::state();
        if (isSwitch()) {
            state.checkable = true;
            state.checked = item()->property("switchedOn").toBool();
        }
        if (item()->property("expandable").toBool()) {
            const bool isExpanded = item()->property("showsMore").toBool();
            state.expandable = true;
            state.expanded = isExpanded;
            state.collapsed = !isExpanded;
        }
        return state;
    }

    /// Toggle and Press both do what a click does; the actions of `Accessible` follow, each once.
    QStringList actionNames() const override {
        if (role() == QAccessible::StaticText) {
            return {};
        }
        QStringList names;
        if (isSwitch()) {
            names << toggleAction();
        }
        names << pressAction();
        for (const QString& name : KitQuickItemAccessible::actionNames()) {
            if (!names.contains(name) && name != toggleAction()) {
                names << name;
            }
        }
        return names;
    }

    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) {
            return;
        }
        if (name == pressAction() || (name == toggleAction() && isSwitch())) {
            QMetaObject::invokeMethod(item(), "press");
        } else {
            KitQuickItemAccessible::doAction(name);
        }
    }

private:
    bool isSwitch() const { return item()->property("switchable").toBool(); }
};

bool isPressable(const QObject* object) {
    return object->inherits("QQuickAbstractButton") && object->metaObject()->indexOfProperty("switchedOn") >= 0;
}

} // namespace

QAccessibleInterface* quickItemAccessible(QQuickItem* item) {
    // As Qt's own factory decides: an item is seen once it has an `Accessible`, and until that says it is ignored.
    if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible) {
        return nullptr;
    }
    if (isPressable(item)) {
        return new PressableAccessible(item);
    }
    return new KitQuickItemAccessible(item);
}

QString accessibleText(const QQuickItem* item, QAccessible::Text type) {
    const QQuickAccessibleAttached* attached = QQuickAccessibleAttached::attachedProperties(item);
    if (attached == nullptr) {
        return {};
    }
    return type == QAccessible::Name          ? attached->name()
           : type == QAccessible::Description ? attached->description()
                                              : "";
}

void sendNoTextEvents(QQuickItem* input) {
    auto* attached = qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(input, /*create=*/true));
    if (attached == nullptr) {
        return;
    }
    // Qt connects the two by their names as it attaches the `Accessible`, so they are found by their names too: a slot
    // that no longer exists under that name fails the build here, and a signal that is gone says so.
    [[maybe_unused]] void (QQuickAccessibleAttached::* const caretSlot)() =
        &QQuickAccessibleAttached::cursorPositionChanged;
    const QMetaMethod signal =
        input->metaObject()->method(input->metaObject()->indexOfSignal("cursorPositionChanged()"));
    const QMetaMethod slot =
        attached->metaObject()->method(attached->metaObject()->indexOfSlot("cursorPositionChanged()"));
    if (!signal.isValid() || !slot.isValid()) {
        qCritical("A text input's caret is told of by another connection than Qt 6.4's; a password's would be heard");
    }
    QObject::disconnect(input, signal, attached, slot);
    const auto dropRole = [attached] {
        if (attached->role() == QAccessible::EditableText) {
            attached->setRole(QAccessible::NoRole);
        }
    };
    dropRole();
    QObject::connect(attached, &QQuickAccessibleAttached::roleChanged, attached, dropRole);
}

} // namespace veltora
