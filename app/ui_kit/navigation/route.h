// One page, sheet or dialog from its opening to its result.
#pragma once

#include "base/completer.h"
#include "base/provider/container.h"

#include <QQuickItem>

namespace veltora {

class GuardedPopScope;
class Navigator;

class Route : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Routes are made by a Navigator")
    /// These are for the frame that shows the route.
    Q_PROPERTY(QQuickItem* content READ content NOTIFY changed)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool isFirst READ isFirst CONSTANT)
    Q_PROPERTY(bool isCovered READ isCovered NOTIFY changed)

public:
    enum class Kind { page, sheet, dialog };

    Route(Navigator& navigator, Kind kind);
    ~Route() override;

    /// The route that `object` is shown in; null outside any.
    static Route* of(const QObject* object);

    /// The providers of what the route shows; null when they are the window's.
    const std::shared_ptr<Container>& scope() const { return m_scope; }

    Navigator& navigator() const { return m_navigator; }
    Kind kind() const { return m_kind; }
    QQuickItem* content() const { return m_content; }
    bool isOpen() const { return m_isOpen; }
    bool isFirst() const { return m_isFirst; }
    /// Whether another page lies over this one.
    bool isCovered() const { return m_isCovered; }

    /// What the route is closed with; invalid when it is dismissed.
    Task<QVariant> result() const { return m_result.task(); }

    /// Closes without asking the guards. The first page of a sheet closes the sheet; any other first page stays.
    Q_INVOKABLE void close(const QVariant& result = {});

    /// The user's request to leave, which a guard may take instead. False when there is nowhere to go.
    Q_INVOKABLE bool back();

    /// A tap beside the frame. A sheet with a picker open on its pages asks first, since the tap would drop it with
    /// the sheet; on Confirm the pickers and then the first page go back through their guards.
    Q_INVOKABLE void tapBeside();

    /// Called by the frame when it has left the screen.
    Q_INVOKABLE void dispose() { deleteLater(); }

    /// The guard that was added last is the one asked.
    void addGuard(GuardedPopScope* guard);
    void removeGuard(GuardedPopScope* guard);

signals:
    void changed();
    void closed(const QVariant& result);

private:
    friend class Navigator;

    void adopt(QQuickItem* content);
    /// Closes at once, without a word to the scripts of a screen that is being destroyed.
    void abandon();
    void setCovered(bool isCovered);
    Task<> confirmAndLeave();

    Navigator& m_navigator;
    Kind m_kind;
    bool m_isFirst;
    bool m_isOpen = true;
    bool m_isCovered = false;
    bool m_isAsking = false;
    QPointer<QObject> m_frame;
    QPointer<QQuickItem> m_content;
    /// The stack of pages inside a sheet.
    QPointer<QObject> m_pages;
    QList<QPointer<QObject>> m_guards;
    Completer<QVariant> m_result;
    std::shared_ptr<Container> m_scope;
};

/// The providers that `object` reads: those of the scope of its route, else the window's.
Container& containerOf(const QObject* object);

} // namespace veltora
