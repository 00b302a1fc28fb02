// The QML engine of the window. Whatever it creates reaches the container and the window's services through it.
#pragma once

#include "base/provider/container.h"

#include <QQmlEngine>

namespace veltora {

class WindowUserInterface;

class KitEngine : public QQmlEngine {
public:
    /// Both outlive the engine.
    KitEngine(Container& container, WindowUserInterface& userInterface);
    /// An engine that may compile QML while the program starts; it creates nothing before it has its container.
    explicit KitEngine(WindowUserInterface& userInterface);

    /// The engine that created `object` or its nearest ancestor.
    static KitEngine& of(const QObject* object);

    Container& container() const;
    /// Once. It outlives the engine.
    void setContainer(Container& container);
    WindowUserInterface& userInterface() const { return m_userInterface; }

private:
    Container* m_container = nullptr;
    WindowUserInterface& m_userInterface;
};

} // namespace veltora
