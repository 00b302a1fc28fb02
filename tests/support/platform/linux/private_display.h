// An X server of the test's own, with a real keyboard and mouse and, on request, a tray. It has no window manager.
#pragma once

#include "support/platform/watched_process.h"

#include <QRect>

namespace veltora::test {

class PrivateDisplay {
public:
    explicit PrivateDisplay(const QStringList& serverOptions = {});
    ~PrivateDisplay();

    /// As in `DISPLAY`.
    const QString& name() const { return m_name; }

    /// For a program that is to run on this display, cut off from the user's session bus.
    QProcessEnvironment environment() const;

    /// The tray lies along the top edge, and fills from the left.
    void startTray();
    void stopTray() { m_tray.reset(); }

    /// Runs xdotool to its end, and gives what it printed.
    QString xdotool(const QStringList& arguments) const;

    /// Where the program's visible windows are, its tray item and its menus among them.
    QList<QRect> windows() const;

    /// The program's tray item, once it is there and as wide as this; empty when that never happens.
    QRect waitForTrayItem(int width) const;

    /// Waits until the program has a menu open below the tray, or none.
    [[nodiscard]] bool waitForMenu(bool isOpen = true) const;

    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton) const;

private:
    WatchedProcess m_server;
    QString m_name;
    std::optional<WatchedProcess> m_tray;
};

} // namespace veltora::test
