// A window of the shell together with its engine.
#pragma once

#include "storage/settings/app_setting_props.h"
#include "ui_kit/kit_engine.h"

#include <QQuickWindow>

namespace veltora {

/// The stored size, or the usual one when none is stored.
QSize windowSizeFrom(const WindowProps& stored);

/// It starts hidden, and never closes by itself.
class QmlWindow : public QObject {
public:
    /// `file` lies below the shell's folder. Fails when it cannot be loaded.
    QmlWindow(Container& container, WindowUserInterface& userInterface, const QString& file, const WindowProps& stored,
              const QVariantMap& properties);

    QQuickWindow& get() const { return *m_window; }

    std::function<void()> onCloseRequest = [] {};

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    KitEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace veltora
