// Drives a window as a user does: finds things by their accessible names, and sends real mouse and key events.
#pragma once

#include <QAnimationDriver>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace veltora::test {

/// While one exists, animations stand still until `settle` runs them.
class TestWindow {
public:
    explicit TestWindow(QQuickWindow& window);

    /// Shows the window, and waits until it has the focus and has settled.
    void activate();

    /// Runs the animations to their end, or two seconds of those that have none, and lays everything out.
    void settle();
    bool isAnimating() const { return m_animations.isRunning(); }

    /// The topmost visible item of that accessible name or object name; null when there is none.
    QQuickItem* find(const QString& name) const;
    bool shows(const QString& name) const { return find(name) != nullptr; }
    /// The same, but a missing item ends the test with the names that are there.
    QQuickItem& get(const QString& name) const;
    QStringList visibleNames() const;
    /// The name of the topmost visible item whose name is `start`, or `start` followed by a comma (of any language)
    /// and more: for what is heard with what tells it apart from its like. `start` itself when there is none.
    QString nameStartingWith(const QString& start) const;
    QString focusedName() const;
    static QPoint centreOf(const QQuickItem& item);
    /// How far the innermost scrolling view around the item has moved its content up.
    double scrolledAround(const QString& name) const;

    // Each of these settles afterwards.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void hover(const QString& name);
    void drag(QPoint from, QPoint to);
    /// Presses and keeps the button down until `isHeld` says that the press was taken as a long one, then drags. False
    /// when it never was; the button is let go all the same.
    [[nodiscard]] bool holdAndDrag(QPoint from, QPoint to, const std::function<bool()>& isHeld);
    void wheel(const QString& name, int notches);
    /// Moves each scrolling view around the item until the item stands in its middle, or as near as the view goes.
    void scrollIntoView(const QString& name);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Presses `key` until the control of that name has the focus, at most `limit` times: whether it came to it.
    [[nodiscard]] bool tabTo(const QString& name, Qt::Key key = Qt::Key_Tab, int limit = 60);
    void type(const QString& text);
    void resize(QSize size);

    QQuickWindow& window() const { return m_window; }

private:
    class Animations : public QAnimationDriver {
    public:
        void step();
        qint64 elapsed() const override { return m_elapsed; }

    private:
        void start() override;
        qint64 m_elapsed = 0;
    };

    void moveAndRelease(QPoint from, QPoint to);

    QQuickWindow& m_window;
    Animations m_animations;
};

/// The last item of type `T` in the tree below `root`, `root` included: of pages and sheets, the one on top.
template <class T>
T* topmostOf(QQuickItem* root) {
    T* last = qobject_cast<T*>(root);
    for (QQuickItem* child : root->childItems()) {
        if (T* found = topmostOf<T>(child)) {
            last = found;
        }
    }
    return last;
}

} // namespace veltora::test
