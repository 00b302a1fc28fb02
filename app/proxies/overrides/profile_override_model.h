// How one profile's configuration is changed before it goes to the core: the override mode, and the counts and the
// quick fill of the custom mode.
#pragma once

#include "base/ids.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class ProfileOverrideModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString profileId READ profileIdText NOTIFY changed)
    Q_PROPERTY(int mode READ mode NOTIFY changed)
    /// -1 until the database has answered.
    Q_PROPERTY(int groupCount READ groupCount NOTIFY changed)
    Q_PROPERTY(int ruleCount READ ruleCount NOTIFY changed)
    Q_PROPERTY(bool offersQuickFill READ offersQuickFill NOTIFY changed)

public:
    /// The override modes, in the order of `OverwriteType`.
    QString profileIdText() const { return QString::number(m_profileId); }
    int mode() const;
    int groupCount() const;
    int ruleCount() const;
    bool offersQuickFill() const;

    Q_INVOKABLE void setMode(int mode);
    Q_INVOKABLE void quickFill() { run(askAndFill()); }
    Q_INVOKABLE void preview();
    Q_INVOKABLE void openProxyGroups();
    Q_INVOKABLE void openCustomRules();
    Q_INVOKABLE void openGlobalRules();

private:
    void start() override;
    Task<> askAndFill();

    Id m_profileId = 0;
};

} // namespace veltora
