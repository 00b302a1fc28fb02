// What an open sheet or dialog hides from assistive technology: all that it covers, drawn dim behind it.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>

namespace veltora {

/// Whether a frame of the window of `item` is open on top of it, so that assistive technology reads it as out of
/// sight, as the user sees it behind the frame's scrim.
bool isCoveredByFrame(const QQuickItem* item);

class FrameCover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// `frame`, the item of a sheet's or dialog's popup, is open and on top of its window's other frames, open and
    /// under another, or closed.
    enum Place { OnTop, Under, Closed };
    Q_ENUM(Place)

    Q_INVOKABLE static void setPlace(QQuickItem* frame, veltora::FrameCover::Place place);
};

} // namespace veltora
