// A window of the shell together with its engine.
#pragma once

#include "storage/settings/app_setting_props.h"
#include "ui_kit/kit_engine.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace veltora {

/// The stored size, or the usual one when none is stored.
QSize windowSizeFrom(const WindowProps& stored);

/// A window's QML, compiled on the engine's own thread while the rest of the program starts.
class PreparedWindow {
public:
    /// `file` lies below the shell's folder.
    PreparedWindow(WindowUserInterface& userInterface, const QString& file);
    PreparedWindow(PreparedWindow&&) noexcept;
    PreparedWindow& operator=(PreparedWindow&&) noexcept;
    ~PreparedWindow();

    /// Ends once the QML is compiled, or has failed to.
    Task<> ready() const;

private:
    friend class QmlWindow;

    std::unique_ptr<KitEngine> m_engine;
    std::unique_ptr<QQmlComponent> m_component;
};

/// It starts hidden, and never closes by itself.
class QmlWindow : public QObject {
public:
    /// `file` lies below the shell's folder. Fails when it cannot be loaded.
    QmlWindow(Container& container, WindowUserInterface& userInterface, const QString& file, const WindowProps& stored,
              const QVariantMap& properties);
    /// Compiles what is left of it first.
    QmlWindow(PreparedWindow prepared, Container& container, const WindowProps& stored, const QVariantMap& properties);

    QQuickWindow& get() const { return *m_window; }

    std::function<void()> onCloseRequest = [] {};

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    PreparedWindow m_prepared;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace veltora
