// The network detection card: the public address through which the program reaches the internet, and its country.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

/// The two letters of a country moved into the regional indicators, which fonts draw as its flag. A code that is not
/// two letters long stays as it is.
QString countryFlagText(const QString& countryCode);

class NetworkDetectionModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasIpInfo READ hasIpInfo NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString ip READ ip NOTIFY changed)
    Q_PROPERTY(QString flag READ flag NOTIFY changed)

public:
    bool hasIpInfo() const;
    bool isLoading() const;
    QString ip() const;
    QString flag() const;

    Q_INVOKABLE void showTip();

private:
    void start() override;
};

} // namespace veltora
