#include "ui_kit/controls/password_accessible.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickWindow>
#include <private/qquickaccessibleattached_p.h>

namespace veltora {
namespace {

constexpr const char* protectedMark = "_veltoraProtectedPassword";

/// Qt's own interface of a password input hands its text to anyone on the session bus who asks, and a Templates
/// TextField loses its name to it. This one has no text interface, so that the bridge also drops the input's text
/// events, which carry what was typed.
class PasswordAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit PasswordAccessible(QQuickItem* input) : m_input(input) {}

    bool isValid() const override { return !m_input.isNull(); }
    QObject* object() const override { return m_input; }
    QWindow* window() const override { return m_input ? m_input->window() : nullptr; }
    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!m_input) {
            state.invalid = true;
            return state;
        }
        state.passwordEdit = true;
        state.readOnly = m_input->property("readOnly").toBool();
        state.editable = !state.readOnly;
        state.focusable = m_input->isEnabled();
        state.focused = m_input->hasActiveFocus();
        state.disabled = !m_input->isEnabled();
        state.invisible = rect().isEmpty();
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (!m_input) {
            return {};
        }
        switch (type) {
        case QAccessible::Name:
            return m_input->property("accessibleName").toString();
        case QAccessible::Description:
            return m_input->property("accessibleDescription").toString();
        default:
            return {};
        }
    }

    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}

    QRect rect() const override {
        if (!m_input || m_input->window() == nullptr || !m_input->isVisible() || qFuzzyIsNull(m_input->opacity())) {
            return {};
        }
        return {m_input->mapToGlobal(QPointF(0, 0)).toPoint(), m_input->size().toSize()};
    }

    /// The nearest ancestor that has an interface, as Qt's own items find theirs, so that it lists this input again.
    QAccessibleInterface* parent() const override {
        QQuickWindow* window = m_input ? m_input->window() : nullptr;
        for (QQuickItem* ancestor = m_input ? m_input->parentItem() : nullptr; ancestor != nullptr;
             ancestor = ancestor->parentItem()) {
            if (window != nullptr && ancestor == window->contentItem()) {
                return QAccessible::queryAccessibleInterface(window);
            }
            if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(ancestor)) {
                return found;
            }
        }
        return nullptr;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {setFocusAction()}; }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

    void doAction(const QString& name) override {
        if (name == setFocusAction() && m_input && m_input->isEnabled()) {
            m_input->forceActiveFocus(Qt::OtherFocusReason);
        }
    }

private:
    QPointer<QQuickItem> m_input;
};

QAccessibleInterface* passwordFactory(const QString& /*className*/, QObject* object) {
    if (object != nullptr && object->isQuickItemType() && object->property(protectedMark).toBool()) {
        return new PasswordAccessible(static_cast<QQuickItem*>(object));
    }
    return nullptr;
}

/// Qt sends the events of typing, which the bridge cannot pass on without a text interface and only complains about,
/// from the input's own `Accessible` as the caret moves, and from the nearest input whose `Accessible` role is
/// EditableText. Qt gives the role back as assistive technology comes, so it is taken away again each time; the
/// interface above reports the role all the same.
void sendNoTextEvents(QQuickItem* input) {
    auto* attached = qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(input, /*create=*/true));
    if (attached == nullptr) {
        return;
    }
    QObject::disconnect(input, SIGNAL(cursorPositionChanged()), attached, SLOT(cursorPositionChanged()));
    const auto dropRole = [attached] {
        if (attached->role() == QAccessible::EditableText) {
            attached->setRole(QAccessible::NoRole);
        }
    };
    dropRole();
    QObject::connect(attached, &QQuickAccessibleAttached::roleChanged, attached, dropRole);
}

} // namespace

void installPasswordAccessibility() {
    // Factories are asked from the last one installed, so this one comes before Qt Quick's.
    QAccessible::installFactory(passwordFactory);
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
