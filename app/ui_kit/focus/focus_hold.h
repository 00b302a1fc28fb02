// Keeps the keyboard's focus on a control: where it would fall to a page, to a list around a control that was
// disabled, or to nothing at all, it goes to the first control of what is shown, or on from the control that was
// disabled.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace veltora {

class FocusHold : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The focus has just moved to `focused`: told at once, while the control that it left is as it was left.
    void note(QQuickItem* focused);
    /// Told once whatever closed, opened or was disabled has finished, when the focus may have come to rest.
    void keep(QQuickWindow& window, bool isKeyboardLast);

private:
    /// The control that has the focus.
    QPointer<QQuickItem> m_control;
    /// Whether the focus has left a control for something that is none.
    bool m_hasLeftAControl = false;
    /// The control that lost it by being disabled, while the focus waits in what holds it.
    QPointer<QQuickItem> m_disabled;
    /// A control that was disabled for a while only, as a busy one is, takes the focus back from its stand-in.
    QPointer<QQuickItem> m_standIn;
    QMetaObject::Connection m_comeBack;
};

} // namespace veltora
