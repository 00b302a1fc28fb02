/*
 * Takes a route from its opening to its result and finds the route around any object. A back
 * request travels inwards: a sheet hands it to the navigator inside, whose top route asks its
 * newest guard and closes only if it has none. `close()` asks no guard and takes effect once. The
 * object outlives its closing until the frame calls `dispose()`.
 */
#include "ui_kit/navigation/route.h"

#include "l10n/messages.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/guarded_pop_scope.h"
#include "ui_kit/navigation/navigator.h"

#include <QJSValue>

namespace veltora {
namespace {

constexpr const char* routeMark = "_route";

/// Visual parents come first: a delegate has no other.
const QObject* parentOf(const QObject* object) {
    const auto* item = qobject_cast<const QQuickItem*>(object);
    // The item of a popup is moved visually into the window's overlay, so only its QObject parent
    // leads back to the screen that declared it.
    const bool isPopup = object->inherits("QQuickPopupItem");
    return item != nullptr && item->parentItem() != nullptr && !isPopup ? item->parentItem() : object->parent();
}

} // namespace

Route::Route(Navigator& navigator, Kind kind)
    : QObject(&navigator), m_navigator(navigator), m_kind(kind),
      m_isFirst(kind == Kind::page && navigator.depth() == 0) {}

Route::~Route() {
    // From the inside out, so that no binding watches the end of what it depends on.
    delete m_content;
    delete m_frame;
    // A route deleted while still open thus answers whoever awaits its result, with an invalid
    // value.
    m_result.complete({});
}

Route* Route::of(const QObject* object) {
    for (; object != nullptr; object = parentOf(object)) {
        if (auto* route = object->property(routeMark).value<Route*>()) {
            return route;
        }
    }
    return nullptr;
}

Container& containerOf(const QObject* object) {
    const Route* route = Route::of(object);
    return route != nullptr && route->scope() != nullptr ? *route->scope() : KitEngine::of(object).container();
}

void Route::close(const QVariant& result) {
    if (m_isFirst) {
        if (Route* sheet = m_navigator.sheet()) {
            sheet->close(result);
        }
    } else if (std::exchange(m_isOpen, false)) {
        // QML may pass a script value, which is turned into a plain variant for C++ listeners.
        const QVariant value =
            result.userType() == qMetaTypeId<QJSValue>() ? result.value<QJSValue>().toVariant() : result;
        // Off the stack first, so that whoever receives the result finds the navigator without
        // this route.
        m_navigator.remove(this);
        m_result.complete(value);
        emit changed();
        emit closed(value);
    }
}

bool Route::back() {
    if (!m_isOpen) {
        // A closed route whose frame is still leaving swallows the request.
        return true;
    }
    if (auto* pages = qobject_cast<Navigator*>(m_pages)) {
        return pages->back();
    }
    // A guard that was destroyed without being removed has left a null pointer here.
    m_guards.removeAll(nullptr);
    if (!m_guards.isEmpty()) {
        qobject_cast<GuardedPopScope*>(m_guards.last())->requestLeave();
        return true;
    }
    close();
    return !m_isFirst || m_navigator.sheet() != nullptr;
}

void Route::tapBeside() {
    const auto* pages = qobject_cast<Navigator*>(m_pages);
    if (pages == nullptr || !pages->canPop()) {
        back();
    } else if (!m_isAsking) {
        spawn(confirmAndLeave());
    }
}

// With two pickers over the first page, the loop sends back the upper, then the lower; `canPop()`
// is then false, and the last `back()` asks the first page.
Task<> Route::confirmAndLeave() {
    m_isAsking = true;
    const auto whenAnswered = finally(this, [this] { m_isAsking = false; });
    if (co_await showConfirmDialog(m_pages, {.text = messages::confirmExitWindow()}) != true) {
        co_return;
    }
    // One page at a time, so that each picker hands its result to the page below before that one is asked.
    for (auto* pages = qobject_cast<Navigator*>(m_pages); m_isOpen && pages != nullptr && pages->canPop();
         pages = qobject_cast<Navigator*>(m_pages)) {
        const QPointer<Route> top = pages->m_routes.last();
        top->back();
        if (top != nullptr && top->isOpen()) {
            // A guard took the request and asks its own question; whatever the answer, the sheet stays.
            co_return;
        }
    }
    back();
}

void Route::addGuard(GuardedPopScope* guard) {
    // Adding a guard again moves it to the end, where it is the next one asked.
    removeGuard(guard);
    m_guards.append(guard);
}

void Route::removeGuard(GuardedPopScope* guard) {
    m_guards.removeAll(guard);
}

void Route::adopt(QQuickItem* content) {
    content->setParent(this);
    content->setProperty(routeMark, QVariant::fromValue(this));
    m_content = content;
}

void Route::abandon() {
    // Silences the route whose `closed` the next line would emit: the sheet for its first page,
    // else this one.
    disconnect(m_isFirst && m_navigator.sheet() != nullptr ? m_navigator.sheet() : this, &Route::closed, nullptr,
               nullptr);
    close();
    delete m_content;
}

void Route::setCovered(bool isCovered) {
    if (std::exchange(m_isCovered, isCovered) != isCovered) {
        emit changed();
    }
}

} // namespace veltora
