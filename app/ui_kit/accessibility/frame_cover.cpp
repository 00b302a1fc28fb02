#include "ui_kit/accessibility/frame_cover.h"

#include <QPointer>

#include <vector>

namespace veltora {
namespace {

struct OpenFrame {
    QPointer<QQuickItem> item;
    bool isOnTop = false;
};

/// Few at a time: a sheet, and a dialog over it.
std::vector<OpenFrame>& openFrames() {
    static std::vector<OpenFrame> frames;
    return frames;
}

bool isWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isCoveredByFrame(const QQuickItem* item) {
    if (item == nullptr || item->window() == nullptr) {
        return false;
    }
    const QQuickItem* top = nullptr;
    bool isInLowerFrame = false;
    for (const OpenFrame& frame : openFrames()) {
        if (frame.item == nullptr || frame.item->window() != item->window()) {
            continue;
        }
        if (frame.isOnTop) {
            top = frame.item;
        } else if (isWithin(item, frame.item)) {
            isInLowerFrame = true;
        }
    }
    if (top == nullptr || isWithin(item, top)) {
        return false;
    }
    // Every popup lies in the window's layer of popups: one that is no frame, as a message or a tooltip, is above.
    const QQuickItem* popupLayer = top->parentItem();
    return isInLowerFrame || !isWithin(item, popupLayer);
}

void FrameCover::setPlace(QQuickItem* frame, Place place) {
    if (frame == nullptr) {
        return;
    }
    std::vector<OpenFrame>& frames = openFrames();
    std::erase_if(frames, [frame](const OpenFrame& open) { return open.item == nullptr || open.item == frame; });
    if (place != Closed) {
        frames.push_back({frame, place == OnTop});
    }
}

} // namespace veltora
