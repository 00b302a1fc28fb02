// An entry of a `CommonPopupMenu`. The entries declared inside it are its sub-menu.
#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

// The five writable properties share `changed`, so a handler cannot tell from the signal which of
// them was set.
class ActionItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "subItems")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QString iconName MEMBER m_iconName NOTIFY changed)
    Q_PROPERTY(bool danger MEMBER m_isDangerous NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER m_isEnabled NOTIFY changed)
    Q_PROPERTY(bool visible MEMBER m_isVisible NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<veltora::ActionItem> subItems READ subItems CONSTANT)

public:
    // Gives QML direct access to `m_subItems`: nested entries are appended there in order of
    // declaration, without `changed` being emitted.
    QQmlListProperty<ActionItem> subItems() { return {this, &m_subItems}; }

signals:
    void triggered();
    void changed();

private:
    QString m_text;
    QString m_iconName;
    bool m_isDangerous = false;
    bool m_isEnabled = true;
    bool m_isVisible = true;
    // Plain pointers that this class never deletes, so the entries' lifetime is not tied to this
    // list.
    QList<ActionItem*> m_subItems;
};

} // namespace veltora
