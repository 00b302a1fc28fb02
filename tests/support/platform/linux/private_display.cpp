/*
 * Runs an Xvfb server for one test, and uses xdotool to click in the program's windows and measure
 * them. The constructor blocks until the server has told its display number, from which the
 * environment of the tray and the tools follows. Tray items and menus are told apart by their
 * position against the tray's height alone, and the waits poll that geometry.
 */
#include "support/platform/linux/private_display.h"

#include "base/collections.h"
#include "support/waiting.h"

#include <QRegularExpression>

namespace veltora::test {

namespace {

constexpr int trayHeight = 24;

} // namespace

// With `-displayfd 1` the server picks a free number and prints it on standard output: the line
// "5" gives the name ":5". `m_server` must stay declared before `m_name`, which reads from it.
PrivateDisplay::PrivateDisplay(const QStringList& serverOptions)
    : m_server("Xvfb", serverOptions + QStringList{"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                                                   "-noreset"}),
      m_name(':' + m_server.waitForFirstLine()) {}

PrivateDisplay::~PrivateDisplay() {
    // The tray is a client of the server, so it goes first.
    m_tray.reset();
    m_server.terminate(); // So that it removes its socket.
    m_server.waitForFinished();
}

QProcessEnvironment PrivateDisplay::environment() const {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("DISPLAY", m_name);
    variables.insert("QT_QPA_PLATFORM", "xcb");
    variables.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_SCALE_FACTOR", "SESSION_MANAGER"}) {
        variables.remove(name);
    }
    return variables;
}

void PrivateDisplay::startTray() {
    m_tray.emplace("trayer", QStringList{"--edge", "top", "--align", "left", "--height", QString::number(trayHeight)},
                   environment());
}

QString PrivateDisplay::xdotool(const QStringList& arguments) const {
    WatchedProcess tool("xdotool", arguments, environment());
    tool.waitForExitCode();
    return tool.lines().join('\n');
}

QList<QRect> PrivateDisplay::windows() const {
    // Matches the lines that xdotool prints for each window. Coordinates may be negative; when no
    // window is found, nothing matches and the list is empty.
    static const QRegularExpression geometry(R"(X=(-?\d+)\nY=(-?\d+)\nWIDTH=(\d+)\nHEIGHT=(\d+))");
    const QString found =
        xdotool({"search", "--onlyvisible", "--class", "^Veltora$", "getwindowgeometry", "--shell", "%@"});
    QList<QRect> frames;
    for (const QRegularExpressionMatch& match : geometry.globalMatch(found)) {
        const auto number = [&](int group) { return match.captured(group).toInt(); };
        frames.append({number(1), number(2), number(3), number(4)});
    }
    return frames;
}

QRect PrivateDisplay::waitForTrayItem(int width) const {
    QRect item;
    const bool isThere = waitUntil([&] {
        // `bottom()` is top + height - 1: an item at 0 that is 24 high ends at 23 and counts,
        // while a menu that begins at 24 does not. Without an item this is an empty rectangle.
        item = filtered(windows(), [](const QRect& window) { return window.bottom() < trayHeight; }).value(0);
        return item.width() == width;
    });
    return isThere ? item : QRect();
}

bool PrivateDisplay::waitForMenu(bool isOpen) const {
    // Allows two pixels for a border: with a tray of 24, tops from 22 to 26 count.
    const auto isMenu = [](const QRect& window) { return std::abs(window.top() - trayHeight) <= 2; };
    return waitUntil([&] { return std::ranges::any_of(windows(), isMenu) == isOpen; });
}

void PrivateDisplay::click(QPoint point, Qt::MouseButton button) const {
    // X numbers the left button 1 and the right one 3. Any button but the right clicks as the
    // left.
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click",
             button == Qt::RightButton ? "3" : "1"});
}

} // namespace veltora::test
