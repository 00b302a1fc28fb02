#include "support/kit/test_window.h"

#include "base/collections.h"
#include "support/waiting.h"

#include <QTest>

namespace veltora::test {
namespace {

constexpr int frameMilliseconds = 25;

QString nameOf(QQuickItem* item) {
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached") && item->objectName().isEmpty()) {
            return child->property("ignored").toBool() ? QString() : child->property("name").toString();
        }
    }
    return item->objectName();
}

/// From the bottom to the top.
void collectVisible(QQuickItem* item, QList<QQuickItem*>& items) {
    if (item->isVisible()) {
        items << item;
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
    m_elapsed = 0;
    QAnimationDriver::start();
}

void TestWindow::Animations::step() {
    m_elapsed += frameMilliseconds;
    advance();
}

TestWindow::TestWindow(QQuickWindow& window) : m_window(window) {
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
        for (int frame = 0; frame < 1000 / frameMilliseconds && isAnimating(); ++frame) {
            m_animations.step();
            QCoreApplication::sendPostedEvents();
        }
        processPendingEvents();
        if (m_window.isVisible()) {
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

QString TestWindow::focusedName() const {
    return m_window.activeFocusItem() != nullptr ? nameOf(m_window.activeFocusItem()) : QString();
}

QPoint TestWindow::centreOf(const QQuickItem& item) {
    return item.mapToScene({item.width() / 2, item.height() / 2}).toPoint();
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
    constexpr int steps = 8;
    QTest::mousePress(&m_window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= steps; ++step) {
        QTest::mouseMove(&m_window, from + (to - from) * step / steps);
    }
    settle();
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, to);
    settle();
}

void TestWindow::wheel(const QString& name, int notches) {
    const QPoint position = centreOf(get(name));
    QWheelEvent event(position, m_window.mapToGlobal(position), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&m_window, &event);
    settle();
}

void TestWindow::scrollIntoView(const QString& name) {
    constexpr int mostTurns = 20;
    const QRect window(QPoint(), m_window.size());
    // Within the window is not enough: an app bar over the list may cover the item.
    const auto isInView = [&] {
        QQuickItem& item = get(name);
        const QQuickItem* flickable = flickableAround(item);
        const QRect view = flickable != nullptr
                               ? flickable->mapRectToScene({0, 0, flickable->width(), flickable->height()}).toRect()
                               : window;
        return view.intersected(window).contains(centreOf(item));
    };
    int lastNotches = 0;
    for (int turn = 0; turn < mostTurns && !isInView(); ++turn) {
        const QPoint middle = window.center();
        const int notches = centreOf(get(name)).y() > middle.y() ? -5 : 5;
        if (notches == -lastNotches) {
            // A page shorter than a turn swings from end to end past the item: it is moved to the middle instead.
            centreInFlickable(get(name));
            break;
        }
        lastNotches = notches;
        QWheelEvent event(middle, m_window.mapToGlobal(middle), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&m_window, &event);
        settle();
    }
}

QQuickItem* TestWindow::flickableAround(const QQuickItem& item) {
    QQuickItem* flickable = item.parentItem();
    while (flickable != nullptr && !flickable->inherits("QQuickFlickable")) {
        flickable = flickable->parentItem();
    }
    return flickable;
}

void TestWindow::centreInFlickable(QQuickItem& item) {
    QQuickItem* flickable = flickableAround(item);
    if (flickable == nullptr) {
        return;
    }
    const auto* content = flickable->property("contentItem").value<QQuickItem*>();
    const double wanted = item.mapToItem(content, {0, item.height() / 2}).y() - flickable->height() / 2;
    const double end = flickable->property("contentHeight").toDouble() - flickable->height();
    flickable->setProperty("contentY", std::clamp(wanted, 0.0, std::max(0.0, end)));
    settle();
}

void TestWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&m_window, key, modifiers);
    settle();
}

void TestWindow::type(const QString& text) {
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
