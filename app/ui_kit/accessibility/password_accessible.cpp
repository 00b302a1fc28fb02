#include "ui_kit/accessibility/password_accessible.h"

#include "ui_kit/accessibility/quick/quick_item_accessible.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickWindow>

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

    QAccessibleInterface* parent() const override { return m_input ? accessibleParentOf(m_input) : nullptr; }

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

} // namespace

QAccessibleInterface* passwordAccessible(QObject* object) {
    if (object != nullptr && object->isQuickItemType() && object->property(protectedMark).toBool()) {
        return new PasswordAccessible(static_cast<QQuickItem*>(object));
    }
    return nullptr;
}

QAccessibleInterface* accessibleParentOf(const QQuickItem* item) {
    QQuickWindow* window = item->window();
    for (QQuickItem* ancestor = item->parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem()) {
        if (window != nullptr && ancestor == window->contentItem()) {
            return QAccessible::queryAccessibleInterface(window);
        }
        if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(ancestor)) {
            return found;
        }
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
