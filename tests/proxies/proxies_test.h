// The fixture of these screens: the whole program, with a window that holds nothing but the kit's frame.
#pragma once

#include "storage/records/group.h"
#include "support/core/scripted_core.h"
#include "support/kit/test_window.h"
#include "support/state/test_program.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/window_user_interface.h"

namespace veltora::test {

/// A visible group of plain nodes.
Group groupOf(const QString& name, const QStringList& members, GroupType type = GroupType::Selector);

/// Whether the reorderable list around the item has a row in the user's hand.
bool isDraggingIn(const QQuickItem& item);

class ProxiesTest : public testing::Test, protected TestProgram {
protected:
    /// In place of `start`: the core says only what the test has it say.
    void startWithScriptedCore();
    qsizetype requestCount(ActionMethod method) const;

    /// Shows the window, and in it the screen that `opener` opens.
    void open(Task<> (*opener)(const QObject*), QSize size = {900, 760});

    ScriptedCore core;
    WindowUserInterface windowInterface{clock};
    std::unique_ptr<KitEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<TestWindow> screen;
};

} // namespace veltora::test
