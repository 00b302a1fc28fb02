// Makes the keyboard usable in whatever scrolls and wherever the focus is moved by code: the focused control is
// scrolled into view, shows its ring as Tab would have while the keyboard was used last, and the focus is kept on a
// control. One of these serves the whole window that it is placed in.
#pragma once

#include "ui_kit/focus/focus_hold.h"

namespace veltora {

class FocusKeeper : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Runs the steps of a move of the focus in their order: those that need the focus as it has just come, then,
    /// once whatever moved it has finished, those that need it at rest.
    void followFocus();
    void settleFocus();

    /// Whether the last key or button that the window saw was a key.
    bool m_isKeyboardLast = false;
    FocusHold m_hold{this};
};

} // namespace veltora
