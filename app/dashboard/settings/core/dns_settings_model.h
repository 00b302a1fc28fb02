// The program's own DNS section, whether it replaces the profile's, and its reset.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class DnsSettingsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool overrideDns READ overrideDns NOTIFY changed)
    /// The name of the mode, such as "fakeIp".
    Q_PROPERTY(QString enhancedMode READ enhancedMode NOTIFY changed)
    /// The switches and texts that the rows show, by the name of their field.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)

public:
    bool overrideDns() const;
    QString enhancedMode() const;
    QVariantMap values() const;

    Q_INVOKABLE void setOverrideDns(bool isOn);
    /// These take the name of a field of the section or of its fallback filter.
    Q_INVOKABLE void setSwitch(const QString& field, bool isOn);
    Q_INVOKABLE void editText(const QString& field) { run(askText(field)); }
    Q_INVOKABLE void editList(const QString& field) { run(askList(field)); }
    Q_INVOKABLE void editNameserverPolicy() { run(askNameserverPolicy()); }
    Q_INVOKABLE void chooseMode() { run(askMode()); }
    Q_INVOKABLE void reset() { run(confirmReset()); }

private:
    void start() override;
    Task<> askText(QString field);
    Task<> askList(QString field);
    Task<> askNameserverPolicy();
    Task<> askMode();
    Task<> confirmReset();
};

} // namespace veltora
