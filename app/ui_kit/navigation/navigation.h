// Opening and closing pages, sheets and dialogs: as tasks from a model, and as `Navigation` from QML.
//
// `context` is any object of the screen that asks, usually its model. Each task yields what its view is closed with,
// or an invalid variant when the user dismisses it.
#pragma once

#include "ui_kit/navigation/route.h"
#include "ui_kit/navigation/view.h"

namespace veltora {

inline constexpr double defaultSheetWidth = 360;

/// On the navigator of the tab or sheet that `context` is in.
Task<QVariant> pushPage(const QObject* context, const View& view);

/// A bottom sheet in the mobile layout, else a side sheet.
Task<QVariant> showSheet(const QObject* context, const View& view, double maxWidth = defaultSheetWidth);

/// A bottom sheet in every layout, for a short form that rises from below as it does on a phone.
Task<QVariant> showBottomSheet(const QObject* context, const View& view, double maxWidth = 560);

/// A page in the mobile layout, else a side sheet.
Task<QVariant> showExtend(const QObject* context, const View& view);

/// A panel as wide as a side sheet at the window's right edge in every layout, which slides in briskly: how the home
/// page opens the views beside it.
Task<QVariant> showSidePanel(const QObject* context, const View& view);

Task<QVariant> showAppDialog(const QObject* context, const View& view);

/// A dialog that grows and rises into place, and leaves gathering speed: for a whole page over the home page.
Task<QVariant> showRisingDialog(const QObject* context, const View& view);

/// Closes the page or dialog that `context` is in, without asking its guards.
void closeRoute(const QObject* context, const QVariant& result = {});

/// Closes the whole sheet that `context` is in, or else its page.
void closeSheetWithResult(const QObject* context, const QVariant& result = {});

/// The same for QML, as `Navigation.pushPage(...)` on any object. The returned route signals `closed(result)`.
class NavigationAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// Whether a page lies below this one.
    Q_PROPERTY(bool canGoBack READ canGoBack CONSTANT)

public:
    using QObject::QObject;

    bool canGoBack() const;

    Q_INVOKABLE veltora::Route* pushPage(QQmlComponent* page, const QVariantMap& properties = {});
    /// A page from a QML file below the "Veltora" modules, which is compiled only now: "Dashboard/logs/LogsPage.qml".
    Q_INVOKABLE veltora::Route* pushFile(const QString& file, const QVariantMap& properties = {});
    Q_INVOKABLE veltora::Route* showSheet(QQmlComponent* page, const QVariantMap& properties = {},
                                          double maxWidth = defaultSheetWidth);
    Q_INVOKABLE veltora::Route* showExtend(QQmlComponent* page, const QVariantMap& properties = {});
    Q_INVOKABLE veltora::Route* showSidePanel(QQmlComponent* page, const QVariantMap& properties = {});
    Q_INVOKABLE veltora::Route* showAppDialog(QQmlComponent* dialog, const QVariantMap& properties = {});

    Q_INVOKABLE void close(const QVariant& result = {});
    /// What the back button and Escape do.
    Q_INVOKABLE void back();
};

class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigation is an attached type")
    QML_ATTACHED(veltora::NavigationAttached)

public:
    static NavigationAttached* qmlAttachedProperties(QObject* object) { return new NavigationAttached(object); }
};

/// Tells a view what kind of sheet it is in: `SheetScope.type === SheetScope.BottomSheet`.
class SheetScopeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(double bottomPadding READ bottomPadding CONSTANT)

public:
    using QObject::QObject;

    int type() const;
    double bottomPadding() const;

    Q_INVOKABLE void close(const QVariant& result = {}) { closeSheetWithResult(parent(), result); }
};

class SheetScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SheetScope is an attached type")
    QML_ATTACHED(veltora::SheetScopeAttached)

public:
    enum SheetType { Page, BottomSheet, SideSheet };
    Q_ENUM(SheetType)

    static SheetScopeAttached* qmlAttachedProperties(QObject* object) { return new SheetScopeAttached(object); }
};

} // namespace veltora
