// The part that every interface of the kit's own shares for an item that assistive technology reads as one object
// with no children: where it is, whom it belongs to, its common states, and the focus as its one action.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>

namespace veltora {

/// The interface of the nearest ancestor of `item` that has one, as Qt's own items find theirs: the window's for an
/// item right in its content.
QAccessibleInterface* accessibleParentOf(const QQuickItem* item);

class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit ItemAccessible(QQuickItem* item) : m_item(item) {}

    bool isValid() const override { return !m_item.isNull(); }
    QObject* object() const override { return m_item; }
    QWindow* window() const override;
    QRect rect() const override;
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}

    QAccessibleInterface* parent() const override { return m_item ? accessibleParentOf(m_item) : nullptr; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QStringList actionNames() const override { return {setFocusAction()}; }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }
    void doAction(const QString& name) override;

protected:
    /// The states of any item: invalid once it is gone, else whether it can take the focus, has it, is disabled or
    /// is out of sight.
    QAccessible::State itemState() const;
    QQuickItem* item() const { return m_item; }

private:
    QPointer<QQuickItem> m_item;
};

} // namespace veltora
