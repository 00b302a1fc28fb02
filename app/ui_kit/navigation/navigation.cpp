#include "ui_kit/navigation/navigation.h"

#include "state/layout.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigator.h"
#include "ui_kit/window_user_interface.h"

#include <QEasingCurve>

namespace veltora {
namespace {

Navigator& rootNavigator(const QObject* context) {
    Navigator* root = KitEngine::of(context).userInterface().rootNavigator();
    if (root == nullptr) {
        throw Error("The window has no AppFrame");
    }
    return *root;
}

bool isMobile(const QObject* context) {
    return containerOf(context).read(isMobileViewProvider);
}

/// What opens from `context` reads the providers that it reads, whatever navigator shows it.
View scoped(const QObject* context, View view) {
    if (view.scope != nullptr) {
        return view;
    }
    const Route* route = Route::of(context);
    std::shared_ptr<Container> outer = route != nullptr ? route->scope() : nullptr;
    if (view.overrides.empty()) {
        view.scope = std::move(outer);
    } else {
        Container& parent = outer != nullptr ? *outer : KitEngine::of(context).container();
        // The scope holds on to the one that it lies in, which a dialog that it opens may outlive.
        view.scope = std::shared_ptr<Container>(new Container(parent, view.overrides),
                                                [outer](const Container* scope) { delete scope; });
    }
    return view;
}

Route* openPage(const QObject* context, const View& view) {
    const Route* route = Route::of(context);
    const bool staysInside = route != nullptr && !route->navigator().opensPagesOnRoot();
    return (staysInside ? route->navigator() : rootNavigator(context)).pushPage(scoped(context, view));
}

Route* openSheet(const QObject* context, const View& view, double maxWidth) {
    return rootNavigator(context).showSheet(scoped(context, view), maxWidth, isMobile(context));
}

Route* openExtended(const QObject* context, const View& view) {
    return isMobile(context) ? openPage(context, view) : openSheet(context, view, defaultSheetWidth);
}

Route* openSidePanel(const QObject* context, const View& view) {
    constexpr int duration = 220;
    return rootNavigator(context).showSheet(scoped(context, view), defaultSheetWidth, false,
                                            {{"enterDuration", duration}, {"exitDuration", duration}});
}

/// An exception must not cross the QML engine, so it becomes an error of the calling script.
Route* forScript(const QObject* context, const std::function<Route*()>& open) {
    try {
        Route* route = open();
        QQmlEngine::setObjectOwnership(route, QQmlEngine::CppOwnership);
        return route;
    } catch (const std::exception& error) {
        KitEngine::of(context).throwError(errorText(error));
        return nullptr;
    }
}

} // namespace

Task<QVariant> pushPage(const QObject* context, const View& view) {
    return openPage(context, view)->result();
}

Task<QVariant> showSheet(const QObject* context, const View& view, double maxWidth) {
    return openSheet(context, view, maxWidth)->result();
}

Task<QVariant> showBottomSheet(const QObject* context, const View& view, double maxWidth) {
    return rootNavigator(context).showSheet(scoped(context, view), maxWidth, true)->result();
}

Task<QVariant> showExtend(const QObject* context, const View& view) {
    return openExtended(context, view)->result();
}

Task<QVariant> showSidePanel(const QObject* context, const View& view) {
    return openSidePanel(context, view)->result();
}

Task<QVariant> showAppDialog(const QObject* context, const View& view) {
    return rootNavigator(context).showDialog(scoped(context, view))->result();
}

Task<QVariant> showRisingDialog(const QObject* context, const View& view) {
    constexpr int duration = 320;
    // It grows from 94 % and rises by 3.5 % of its height; going, it speeds up instead of slowing down.
    const QVariantMap motion{{"enterDuration", duration},
                             {"exitDuration", duration},
                             {"startScale", 0.94},
                             {"rise", 0.035},
                             {"exitEasing", int(QEasingCurve::InCubic)}};
    return rootNavigator(context).showDialog(scoped(context, view), motion)->result();
}

void closeRoute(const QObject* context, const QVariant& result) {
    if (Route* route = Route::of(context)) {
        route->close(result);
    }
}

void closeSheetWithResult(const QObject* context, const QVariant& result) {
    if (Route* route = Route::of(context)) {
        Route* sheet = route->navigator().sheet();
        (sheet != nullptr ? sheet : route)->close(result);
    }
}

bool NavigationAttached::canGoBack() const {
    const Route* route = Route::of(parent());
    return route != nullptr && !route->isFirst();
}

Route* NavigationAttached::pushPage(QQmlComponent* page, const QVariantMap& properties) {
    return forScript(parent(), [&] { return openPage(parent(), {page, properties}); });
}

Route* NavigationAttached::pushFile(const QString& file, const QVariantMap& properties) {
    return forScript(parent(), [&] { return openPage(parent(), {file, properties}); });
}

Route* NavigationAttached::showSheet(QQmlComponent* page, const QVariantMap& properties, double maxWidth) {
    return forScript(parent(), [&] { return openSheet(parent(), {page, properties}, maxWidth); });
}

Route* NavigationAttached::showExtend(QQmlComponent* page, const QVariantMap& properties) {
    return forScript(parent(), [&] { return openExtended(parent(), {page, properties}); });
}

Route* NavigationAttached::showSidePanel(QQmlComponent* page, const QVariantMap& properties) {
    return forScript(parent(), [&] { return openSidePanel(parent(), {page, properties}); });
}

Route* NavigationAttached::showAppDialog(QQmlComponent* dialog, const QVariantMap& properties) {
    return forScript(parent(),
                     [&] { return rootNavigator(parent()).showDialog(scoped(parent(), {dialog, properties})); });
}

void NavigationAttached::close(const QVariant& result) {
    closeRoute(parent(), result);
}

void NavigationAttached::back() {
    if (Route* route = Route::of(parent())) {
        route->back();
    }
}

int SheetScopeAttached::type() const {
    const Route* route = Route::of(parent());
    if (route == nullptr || route->navigator().sheet() == nullptr) {
        return SheetScope::Page;
    }
    return route->navigator().isInBottomSheet() ? SheetScope::BottomSheet : SheetScope::SideSheet;
}

double SheetScopeAttached::bottomPadding() const {
    return type() == SheetScope::BottomSheet ? 68 : 10;
}

} // namespace veltora
