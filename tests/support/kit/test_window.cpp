/*
 * Plays the user of a Qt Quick window on a clock that it moves by hand. Names are looked up in a
 * list of the visible items ordered from bottom to top, so the last match is the one in front.
 * Input goes to the window at scene coordinates, and settle then runs events, animation frames and
 * a rendering, so that the next lookup sees the finished layout. Since animations advance only in
 * settle, a new kind of input has to end with it as well.
 */
#include "support/kit/test_window.h"

#include "base/collections.h"
#include "support/waiting.h"

#include <QTest>

#include <algorithm>

namespace veltora::test {
namespace {

// At 25 ms a frame, a round of settle runs at most 1000 / 25 = 40 frames, and its two rounds cover
// two seconds.
constexpr int frameMilliseconds = 25;

QString nameOf(QQuickItem* item) {
    for (const QObject* child : item->children()) {
        // An object name takes precedence over the accessible name. An item that is ignored for
        // accessibility and has no object name counts as nameless.
        if (child->inherits("QQuickAccessibleAttached") && item->objectName().isEmpty()) {
            return child->property("ignored").toBool() ? QString() : child->property("name").toString();
        }
    }
    return item->objectName();
}

/// From the bottom to the top.
void collectVisible(QQuickItem* item, QList<QQuickItem*>& items) {
    // A hidden item takes its whole subtree with it.
    if (item->isVisible()) {
        items << item;
        // Sorted by z, with equal values kept in child order: children a, b and c with z 0, 1 and
        // 0 come out as a, c, b.
        std::multimap<double, QQuickItem*> children;
        for (QQuickItem* child : item->childItems()) {
            children.emplace(child->z(), child);
        }
        for (const auto& [z, child] : children) {
            collectVisible(child, items);
        }
    }
}

QList<QQuickItem*> visibleItems(const QQuickWindow& window) {
    QList<QQuickItem*> items;
    collectVisible(window.contentItem(), items);
    return items;
}

} // namespace

void TestWindow::Animations::start() {
    // Each run counts from zero. The base class must still be called, since isAnimating relies on
    // its running flag.
    m_elapsed = 0;
    QAnimationDriver::start();
}

void TestWindow::Animations::step() {
    // The time has to move first, because advance makes the animations read it through elapsed.
    m_elapsed += frameMilliseconds;
    advance();
}

TestWindow::TestWindow(QQuickWindow& window) : m_window(window) {
    // Replaces Qt's own driver, so real time no longer moves the animations.
    m_animations.install();
}

void TestWindow::activate() {
    m_window.show();
    m_window.requestActivate();
    if (!waitUntil([this] { return m_window.isActive(); })) {
        throw Error("The window never got the focus");
    }
    settle();
}

void TestWindow::settle() {
    // Laying out can start animations, and their end can change the layout.
    for (int round = 0; round < 2; ++round) {
        processPendingEvents();
        // Stops early once nothing is animating; an endless animation is cut off at the frame
        // limit.
        for (int frame = 0; frame < 1000 / frameMilliseconds && isAnimating(); ++frame) {
            m_animations.step();
            // Delivers what the frame posted, so the next frame builds on it.
            QCoreApplication::sendPostedEvents();
        }
        processPendingEvents();
        if (m_window.isVisible()) {
            // Grabbing forces the window to polish and render its items, which completes the
            // layout. A hidden window is left out.
            m_window.grabWindow();
        }
    }
}

QQuickItem* TestWindow::find(const QString& name) const {
    const auto named = filtered(visibleItems(m_window), [&](QQuickItem* item) { return nameOf(item) == name; });
    return named.isEmpty() ? nullptr : named.last();
}

QQuickItem& TestWindow::get(const QString& name) const {
    if (QQuickItem* item = find(name)) {
        return *item;
    }
    throw Error("Nothing is named \"" + name + "\" among: " + visibleNames().join(" | "));
}

QStringList TestWindow::visibleNames() const {
    return filtered(mapped(visibleItems(m_window), nameOf), std::not_fn(&QString::isEmpty));
}

QString TestWindow::nameStartingWith(const QString& start) const {
    const QStringList names = filtered(visibleNames(), [&](const QString& name) {
        // The name must end after the start or go on with punctuation: "Delete" finds "Delete,
        // report" but not "Deleted". The size is compared first so that the index stays within the
        // name.
        return name.startsWith(start) && (name.size() == start.size() || name[start.size()].isPunct());
    });
    return names.isEmpty() ? start : names.last();
}

QString TestWindow::focusedName() const {
    return m_window.activeFocusItem() != nullptr ? nameOf(m_window.activeFocusItem()) : QString();
}

QPoint TestWindow::centreOf(const QQuickItem& item) {
    return item.mapToScene({item.width() / 2, item.height() / 2}).toPoint();
}

double TestWindow::scrolledAround(const QString& name) const {
    // Starts at the parent, so a scrolling view asked for by its own name reports the view around
    // it.
    for (QQuickItem* view = get(name).parentItem(); view != nullptr; view = view->parentItem()) {
        if (view->inherits("QQuickFlickable")) {
            return view->property("contentY").toDouble();
        }
    }
    throw std::runtime_error("No scrolling view holds " + name.toStdString());
}

void TestWindow::click(const QString& name, Qt::MouseButton button) {
    clickAt(centreOf(get(name)), button);
}

void TestWindow::clickAt(QPoint position, Qt::MouseButton button) {
    QTest::mouseClick(&m_window, button, {}, position);
    settle();
}

void TestWindow::hover(const QString& name) {
    QTest::mouseMove(&m_window, centreOf(get(name)));
    settle();
}

void TestWindow::drag(QPoint from, QPoint to) {
    QTest::mousePress(&m_window, Qt::LeftButton, {}, from);
    moveAndRelease(from, to);
}

bool TestWindow::holdAndDrag(QPoint from, QPoint to, const std::function<bool()>& isHeld) {
    QTest::mousePress(&m_window, Qt::LeftButton, {}, from);
    if (!waitUntil(isHeld)) {
        // The button is released even on failure, or the next input would begin with it still
        // pressed.
        QTest::mouseRelease(&m_window, Qt::LeftButton, {}, from);
        settle();
        return false;
    }
    moveAndRelease(from, to);
    return true;
}

void TestWindow::moveAndRelease(QPoint from, QPoint to) {
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        // Eight even steps, the last exactly on the target: a drag from x 0 to 80 passes 10, 20
        // and so on up to 80. A single jump would give the receiver no movement to follow.
        QTest::mouseMove(&m_window, from + (to - from) * step / steps);
    }
    // Whatever the drag moved comes to rest before the drop, so the release meets the final
    // layout.
    settle();
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, to);
    settle();
}

void TestWindow::wheel(const QString& name, int notches) {
    const QPoint position = centreOf(get(name));
    // One notch is 120 units of angle, so 2 notches send 240; positive values turn the wheel away
    // from the user.
    QWheelEvent event(position, m_window.mapToGlobal(position), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&m_window, &event);
    settle();
}

void TestWindow::scrollIntoView(const QString& name) {
    // Each view around the item, innermost first, puts the item's centre in its middle. A view may be lower than a
    // turn of the wheel, as a bottom sheet in a small window is, so the views are moved and not wheeled.
    QQuickItem& target = get(name);
    for (QQuickItem* view = target.parentItem(); view != nullptr; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) {
            continue;
        }
        // Measured anew for each view, because moving an inner view has shifted the target within
        // the outer ones.
        const qreal centre = target.mapToItem(view, QPointF(0, target.height() / 2)).y();
        const qreal contentY = view->property("contentY").toReal();
        const qreal lowest = view->property("originY").toReal();
        // Content shorter than the view would put the upper end below the lower one, which clamp
        // does not allow; the maximum with zero prevents that.
        const qreal highest = lowest + std::max(0.0, view->property("contentHeight").toReal() - view->height());
        // The centre is relative to the view, so the current offset is added. With offset 100,
        // centre 350 and height 200 the view moves to 100 + 350 - 100 = 350, which puts the target
        // at 100, its middle.
        view->setProperty("contentY", std::clamp(contentY + centre - view->height() / 2, lowest, highest));
    }
    settle();
}

void TestWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&m_window, key, modifiers);
    settle();
}

bool TestWindow::tabTo(const QString& name, Qt::Key key, int limit) {
    // The focus is checked before each press, so nothing is pressed if the control already has it.
    for (int stop = 0; stop < limit && focusedName() != name; ++stop) {
        press(key);
    }
    return focusedName() == name;
}

void TestWindow::type(const QString& text) {
    // Sends one key per Latin-1 character, so the text must hold no others. Settling waits until
    // the whole text is typed.
    for (const char character : text.toLatin1()) {
        QTest::keyClick(&m_window, character);
    }
    settle();
}

void TestWindow::resize(QSize size) {
    m_window.resize(size);
    settle();
}

} // namespace veltora::test
