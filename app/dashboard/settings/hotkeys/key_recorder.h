// Records a hot key from the keyboard while it has the focus, and keeps every key from the rest of the window but a
// bare Tab and Escape, which can be no binding and let the keyboard move on.
#pragma once

#include "storage/settings/app_setting_props.h"

#include <QQuickItem>

namespace veltora {

class KeyRecorder : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// -1 for none. Set once, to what the action has now.
    Q_PROPERTY(int key READ key WRITE setKey NOTIFY recorded)
    /// Names of `KeyboardModifier`.
    Q_PROPERTY(QStringList modifiers READ modifiers WRITE setModifiers NOTIFY recorded)
    Q_PROPERTY(QString keyName READ keyName NOTIFY recorded)
    Q_PROPERTY(QStringList modifierNames READ modifierNames NOTIFY recorded)
    /// The combination as the hot keys' list writes it, "CTRL SHIFT+A"; empty without a key.
    Q_PROPERTY(QString label READ label NOTIFY recorded)

public:
    explicit KeyRecorder(QQuickItem* parent = nullptr);

    int key() const { return static_cast<int>(m_binding.key.value_or(-1)); }
    void setKey(int key);
    QStringList modifiers() const;
    void setModifiers(const QStringList& names);
    QString keyName() const;
    QStringList modifierNames() const;
    QString label() const;

signals:
    void recorded();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    HotKeyAction m_binding;
    /// The physical keys that are down.
    QSet<int> m_held;
};

} // namespace veltora
