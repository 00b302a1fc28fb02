// Makes the keyboard usable in whatever scrolls: the focused control is scrolled into view, and Tab walks the rows of
// a list in their order. It also keeps the focus ring with the keyboard: while the keyboard was used last, a control
// that code gives the focus to (a closing dialog's opener, a form's first field) shows it as Tab would have. And it
// keeps the focus on a control: where it would fall to a page, to a list around a control that was disabled, or to
// nothing at all, it goes to the first control of what is shown, or on from the control that was disabled. One of these
// serves the whole window that it is placed in.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace veltora {

class FocusKeeper : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void revealFocus();
    void markKeyboardFocus();
    void noteFocus();
    void keepFocusOnAControl();

    /// Whether the last key or button that the window saw was a key.
    bool m_isKeyboardLast = false;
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
