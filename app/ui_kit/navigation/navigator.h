// A stack of pages. The window has one, which also holds the sheets and dialogs; so has each tab and each sheet.
#pragma once

#include "ui_kit/navigation/route.h"
#include "ui_kit/navigation/view.h"

namespace veltora {

class Navigator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* initialPage MEMBER m_initialPage NOTIFY changed)
    /// Instead of `initialPage`: a QML file below the "Veltora" modules, compiled only when the navigator is made.
    Q_PROPERTY(QString initialFile MEMBER m_initialFile NOTIFY changed)
    /// Set by the `AppFrame` alone.
    Q_PROPERTY(bool isRoot MEMBER m_isRoot NOTIFY changed)
    /// For a tab in the narrow layout: what its pages open covers the whole window.
    Q_PROPERTY(bool opensPagesOnRoot MEMBER m_opensPagesOnRoot NOTIFY changed)
    Q_PROPERTY(QQuickItem* currentItem READ currentItem NOTIFY changed)
    Q_PROPERTY(bool canPop READ canPop NOTIFY changed)

public:
    Navigator();
    ~Navigator() override;

    /// Each raises an error when the view cannot be created. A view without a scope has that of the navigator.
    /// `motion` sets properties of the frame, such as its durations, in place of the kit's usual ones.
    Route* pushPage(const View& view);
    Route* showDialog(const View& view, const QVariantMap& motion = {});
    Route* showSheet(const View& view, double maxWidth, bool isBottomSheet, const QVariantMap& motion = {});

    /// Passes a back request to the top route. False when there is nowhere to go.
    Q_INVOKABLE bool back();
    /// Closes everything above the first page, without asking the guards.
    Q_INVOKABLE void popToRoot();

    qsizetype depth() const { return m_routes.size(); }
    bool canPop() const { return depth() > 1; }
    QQuickItem* currentItem() const;
    bool opensPagesOnRoot() const { return m_opensPagesOnRoot; }

    /// The sheet whose pages these are; null for the window's and a tab's.
    Route* sheet() const { return m_sheet; }
    bool isInBottomSheet() const { return m_isInBottomSheet; }

signals:
    void changed();

protected:
    void componentComplete() override;

private:
    friend class Route;

    /// Creates the route's frame and lets `fill` put the view into the frame's `host`.
    Route* open(Route::Kind kind, const View& view, const QString& frameFile, const QVariantMap& frameProperties,
                const std::function<void(Route&, QQuickItem*)>& fill);
    static void createContent(Route& route, QQuickItem* host, const View& view);
    void remove(Route* route);
    void restack();

    QQmlComponent* m_initialPage = nullptr;
    QString m_initialFile;
    bool m_isRoot = false;
    bool m_opensPagesOnRoot = false;
    Route* m_sheet = nullptr;
    bool m_isInBottomSheet = false;
    QList<Route*> m_routes;
};

} // namespace veltora
