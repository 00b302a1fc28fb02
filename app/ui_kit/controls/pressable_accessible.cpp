#include "ui_kit/controls/pressable_accessible.h"

#include <QAccessible>
#include <QJSValue>
#include <private/qaccessiblequickitem_p.h>
#include <private/qquickaccessibleattached_p.h>
#include <private/qquickitem_p.h>

namespace veltora {
namespace {

/// A value that a pressable reports only when its owner sets it; unset, it is `undefined`.
std::optional<bool> ownerValue(const QQuickItem* item, const char* name) {
    const QVariant value = item->property(name);
    if (!value.isValid() || value.isNull() ||
        (value.metaType() == QMetaType::fromType<QJSValue>() && value.value<QJSValue>().isUndefined())) {
        return std::nullopt;
    }
    return value.toBool();
}

/// Qt's own interface of a Quick item, which offers each action once: Qt lists those of the role and then again those
/// that the control answers itself, such as a scroll bar's Increase.
class DistinctActionsAccessible : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeDuplicates();
        return names;
    }
};

/// Qt's own interface of a Quick item, with what it gets wrong for a pressable. A checkable Templates button turns its
/// own check state over on a click and on the Toggle action, which would report a state that the owner never chose, so
/// a pressable is never checkable for Qt: this reports the owner's `switchedOn` and `showsMore` in its place. Qt 6.4
/// also reports a disabled item as enabled, and makes every Templates button a plain button as assistive technology
/// comes, so the role is the pressable's `accessibleRole`.
class PressableAccessible : public DistinctActionsAccessible {
public:
    using DistinctActionsAccessible::DistinctActionsAccessible;

    QAccessible::Role role() const override {
        const auto role = static_cast<QAccessible::Role>(item()->property("accessibleRole").toInt());
        // As Qt reports a checkable button.
        return role == QAccessible::Button && switchedOn() ? QAccessible::CheckBox : role;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        state.disabled = !item()->isEnabled();
        if (const std::optional<bool> isOn = switchedOn()) {
            state.checkable = true;
            state.checked = *isOn;
        }
        if (const std::optional<bool> isExpanded = ownerValue(item(), "showsMore")) {
            state.expandable = true;
            state.expanded = *isExpanded;
            state.collapsed = !*isExpanded;
        }
        return state;
    }

    /// Toggle and Press both do what a click does; the actions of `Accessible` follow, each once.
    QStringList actionNames() const override {
        if (role() == QAccessible::StaticText) {
            return {};
        }
        QStringList names;
        if (switchedOn()) {
            names << toggleAction();
        }
        names << pressAction();
        for (const QString& name : DistinctActionsAccessible::actionNames()) {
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
        if (name == pressAction() || (name == toggleAction() && switchedOn())) {
            QMetaObject::invokeMethod(item(), "press");
        } else {
            QAccessibleQuickItem::doAction(name);
        }
    }

private:
    std::optional<bool> switchedOn() const { return ownerValue(item(), "switchedOn"); }
};

bool isPressable(const QObject* object) {
    return object->inherits("QQuickAbstractButton") && object->metaObject()->indexOfProperty("switchedOn") >= 0;
}

QAccessibleInterface* pressableFactory(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isQuickItemType()) {
        return nullptr;
    }
    if (isPressable(object)) {
        return new PressableAccessible(static_cast<QQuickItem*>(object));
    }
    if (object->inherits("QQuickScrollBar") || object->inherits("QQuickSlider")) {
        return new DistinctActionsAccessible(static_cast<QQuickItem*>(object));
    }
    return nullptr;
}

} // namespace

void installPressableAccessibility() {
    // Factories are asked from the last one installed, so this one comes before Qt Quick's.
    QAccessible::installFactory(pressableFactory);
}

void PressableAccessibility::stateChanged(QQuickItem* pressable, const QString& state) {
    // A pressable being made has no state to change yet, and a hidden twin, such as the narrow layout's button for the
    // same setting, is not told about.
    if (pressable == nullptr || !QQuickItemPrivate::get(pressable)->componentComplete || !pressable->isVisible() ||
        !QAccessible::isActive()) {
        return;
    }
    if (state == u"selected") {
        // Qt 6.4's bridge passes on no change of the selected state, but tells of the selection's events by it.
        const QQuickAccessibleAttached* attached = QQuickAccessibleAttached::attachedProperties(pressable);
        QAccessibleEvent event(pressable, attached != nullptr && attached->selected() ? QAccessible::SelectionAdd
                                                                                      : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessible::State changed;
    if (state == u"checked") {
        changed.checked = true;
    } else if (state == u"expanded") {
        changed.expanded = true;
        changed.collapsed = true;
    } else {
        return;
    }
    QAccessibleStateChangeEvent event(pressable, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace veltora
