/*
 * Builds each page, sheet or dialog as a frame with the view's content inside, and keeps the open
 * ones in `m_routes`, the top one last. The three openers all go through `open()` and differ in
 * the frame file and in how they fill the frame's `host`. The host of a sheet is itself a
 * navigator, so the view becomes the first page there. A route that closes comes back through
 * `remove()`, but stays a child of the navigator until it is deleted.
 */
#include "ui_kit/navigation/navigator.h"

#include "base/collections.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/window_user_interface.h"

#include <QQmlContext>
#include <QQmlProperty>

namespace veltora {
namespace {

/// `place` runs before the object's bindings do, so that they find it where it belongs.
QObject* create(QQmlEngine& engine, const View& view, const std::function<void(QObject*)>& place) {
    std::optional<QQmlComponent> fromFile;
    if (const auto* file = std::get_if<QString>(&view.source)) {
        fromFile.emplace(&engine, QUrl("qrc:/qt/qml/Veltora/" + *file));
    }
    QQmlComponent& component = fromFile ? *fromFile : *std::get<QQmlComponent*>(view.source);
    // An inline component needs the context it was declared in to see the ids around it; one made
    // from a file has none and gets the root context.
    QQmlContext* context = component.creationContext();
    QObject* object = component.isReady() ? component.beginCreate(context ? context : engine.rootContext()) : nullptr;
    if (object != nullptr) {
        place(object);
        component.setInitialProperties(object, view.properties);
        component.completeCreate();
    }
    // An object can exist and still have errors, such as a required property left unset. By then
    // `place` has tied it to its route, which deletes it as the error unwinds `open()`.
    if (object == nullptr || component.isError()) {
        qWarning().noquote() << component.errorString();
        throw Error(component.errorString());
    }
    return object;
}

} // namespace

Navigator::Navigator() {
    setFlag(ItemIsFocusScope);
}

Navigator::~Navigator() {
    // The routes go while this is still an item that their frames can be bound to.
    m_routes.clear();
    // Routes that have closed but are not yet disposed of are no longer in `m_routes`, only among
    // the children. The newest go first, since their views may come from components of older ones.
    for (auto routes = findChildren<Route*>(Qt::FindDirectChildrenOnly); !routes.isEmpty();) {
        delete routes.takeLast();
    }
}

Route* Navigator::pushPage(const View& view) {
    return open(Route::Kind::page, view, "PageFrame.qml", {},
                [&](Route& route, QQuickItem* host) { createContent(route, host, view); });
}

Route* Navigator::showDialog(const View& view, const QVariantMap& motion) {
    return open(Route::Kind::dialog, view, "DialogFrame.qml", motion,
                [&](Route& route, QQuickItem* host) { createContent(route, host, view); });
}

Route* Navigator::showSheet(const View& view, double maxWidth, bool isBottomSheet, const QVariantMap& motion) {
    QVariantMap properties = motion;
    properties.insert("maxWidth", maxWidth);
    properties.insert("isBottomSheet", isBottomSheet);
    return open(Route::Kind::sheet, view, "SheetFrame.qml", properties, [&](Route& route, QQuickItem* host) {
        auto& pages = dynamic_cast<Navigator&>(*host);
        // Both links must stand before the first page is pushed: `back()` on the sheet goes down
        // through `m_pages`, and closing the first page goes up through `m_sheet`.
        route.m_pages = &pages;
        pages.m_sheet = &route;
        pages.m_isInBottomSheet = isBottomSheet;
        View first = view;
        first.scope = route.scope();
        pages.pushPage(first);
    });
}

bool Navigator::back() {
    return !m_routes.isEmpty() && m_routes.last()->back();
}

void Navigator::popToRoot() {
    // `close()` takes the route off the stack at once, which is what ends the loop: of a first
    // page, a second page and a dialog, the dialog goes, then the second page.
    while (!m_routes.isEmpty() && !m_routes.last()->isFirst()) {
        m_routes.last()->close();
    }
}

QQuickItem* Navigator::currentItem() const {
    return m_routes.isEmpty() ? nullptr : m_routes.last()->content();
}

void Navigator::componentComplete() {
    QQuickItem::componentComplete();
    // The root is registered before its first page is pushed, so that the page can already open
    // others as it starts.
    if (m_isRoot) {
        KitEngine::of(this).userInterface().setRootNavigator(this);
    }
    if (m_initialPage != nullptr) {
        pushPage({.source = m_initialPage});
    } else if (!m_initialFile.isEmpty()) {
        pushPage({.source = m_initialFile});
    }
}

Route* Navigator::open(Route::Kind kind, const View& view, const QString& frameFile, const QVariantMap& frameProperties,
                       const std::function<void(Route&, QQuickItem*)>& fill) {
    auto route = std::make_unique<Route>(*this, kind);
    // The nearest scope wins: the view's own, then that of the sheet these pages are in, then that
    // of the route around this navigator, as for a tab. Otherwise it stays null.
    if (view.scope != nullptr) {
        route->m_scope = view.scope;
    } else if (m_sheet != nullptr) {
        route->m_scope = m_sheet->scope();
    } else if (const Route* around = Route::of(this)) {
        route->m_scope = around->scope();
    }
    View frameView{.source = "Kit/navigation/" + frameFile, .properties = frameProperties};
    frameView.properties["route"] = QVariant::fromValue(route.get());
    const QObject* frame = create(KitEngine::of(this), frameView, [&](QObject* created) {
        created->setParent(route.get());
        route->m_frame = created;
        created->setProperty("parent", QVariant::fromValue<QQuickItem*>(this));
    });

    // The route is on the stack before its content exists, which may open or close routes as it starts.
    m_routes.append(route.get());
    // Declared after `route`, so on an error it runs first, and the route is off the stack before
    // it is deleted.
    auto takeBack = qScopeGuard([&] { remove(route.get()); });
    fill(*route, frame->property("host").value<QQuickItem*>());
    takeBack.dismiss();

    emit route->changed();
    restack();
    // From here the route belongs to its QObject parent, this navigator.
    return route.release();
}

void Navigator::createContent(Route& route, QQuickItem* host, const View& view) {
    create(KitEngine::of(host), view, [&](QObject* created) {
        auto& content = dynamic_cast<QQuickItem&>(*created);
        // Adopted before any binding runs, so that `Route::of()` already works from inside the
        // content.
        route.adopt(&content);
        content.setParentItem(host);
        if (content.isFocusScope()) {
            content.setFocus(true);
        }
        // Follows `setParentItem()`, because an item can only be anchored to its parent or a
        // sibling.
        QQmlProperty::write(&content, "anchors.fill", QVariant::fromValue(host));
    });
    if (auto* const* component = std::get_if<QQmlComponent*>(&view.source)) {
        // An inline view is bound to the screen that declares it, and cannot outlast it.
        connect(*component, &QObject::destroyed, &route, &Route::abandon);
    }
}

void Navigator::remove(Route* route) {
    m_routes.removeOne(route);
    restack();
}

void Navigator::restack() {
    // Sheets and dialogs cover nothing: with pages A and B and a dialog on top, A is covered and B
    // is not.
    const auto pages = filtered(m_routes, [](const Route* route) { return route->kind() == Route::Kind::page; });
    for (Route* page : pages) {
        page->setCovered(page != pages.last());
    }
    emit changed();
}

} // namespace veltora
