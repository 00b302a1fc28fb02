// The developer-mode switch and the maintenance actions: a test message, a core crash, clearing and pruning the data.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class DeveloperModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool developerMode READ developerMode NOTIFY changed)
    /// Only a pre-release build offers to crash the core.
    Q_PROPERTY(bool isPreRelease READ isPreRelease CONSTANT)

public:
    bool developerMode() const;
    bool isPreRelease() const;

    Q_INVOKABLE void setDeveloperMode(bool value);
    Q_INVOKABLE void testMessage() const;
    Q_INVOKABLE void crashCore() { run(confirmCrash()); }
    Q_INVOKABLE void clearData() { run(confirmClearData()); }
    Q_INVOKABLE void pruneCache();

private:
    void start() override;
    Task<> confirmCrash();
    Task<> confirmClearData();
};

} // namespace veltora
