// The fixture of the pages that watch the core: the whole program, a window, and a core that says what the test says.
#pragma once

#include "storage/records/tracker_info.h"
#include "support/core/scripted_core.h"
#include "support/kit/test_window.h"
#include "support/state/test_program.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/window_user_interface.h"

namespace veltora::test {

/// A connection as the core reports it.
TrackerInfo trackerOf(const QString& id, const QString& host, const QStringList& chains = {"DIRECT"});
/// The first visible item within `root` whose property `name` holds `value`; the test ends when there is none.
QQuickItem* findWithin(QQuickItem& root, const char* name, const QVariant& value);
/// The reply data of `getConnections`.
json::value connectionsReply(const QList<TrackerInfo>& connections);

class WatchTest : public testing::Test, protected TestProgram {
protected:
    /// In place of `start`.
    void startWithScriptedCore();
    qsizetype requestCount(ActionMethod method) const;

    /// Shows the QML object of Veltora.Dashboard as the home page.
    void show(const QString& qml, QSize size = {680, 580});
    /// The first visible item in the window whose property `name` holds `value`.
    QQuickItem* findItem(const char* name, const QVariant& value) const;

    ScriptedCore core;
    WindowUserInterface windowInterface{clock};
    std::unique_ptr<KitEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<TestWindow> screen;
};

} // namespace veltora::test
