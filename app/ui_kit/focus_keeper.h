// Makes the keyboard usable in whatever scrolls: the focused control is scrolled into view, and Tab walks the rows of
// a list in their order. It also keeps the focus ring with the keyboard: while the keyboard was used last, a control
// that code gives the focus to (a closing dialog's opener, a form's first field) shows it as Tab would have. One of
// these serves the whole window that it is placed in.
#pragma once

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

    /// Whether the last key or button that the window saw was a key.
    bool m_isKeyboardLast = false;
};

} // namespace veltora
