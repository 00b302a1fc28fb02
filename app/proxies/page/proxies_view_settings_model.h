// The choices of how the proxies page looks. Each takes effect at once, and is stored with the settings.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class ProxiesViewSettingsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// The values of `ProxiesType`, `ProxiesSortType`, `ProxiesLayout`, `ProxyCardType` and `ProxiesIconStyle`.
    Q_PROPERTY(int type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(int sortType READ sortType WRITE setSortType NOTIFY changed)
    Q_PROPERTY(int layout READ layout WRITE setLayout NOTIFY changed)
    Q_PROPERTY(int cardType READ cardType WRITE setCardType NOTIFY changed)
    Q_PROPERTY(int iconStyle READ iconStyle WRITE setIconStyle NOTIFY changed)

public:
    int type() const;
    void setType(int type);
    int sortType() const;
    void setSortType(int sortType);
    int layout() const;
    void setLayout(int layout);
    int cardType() const;
    void setCardType(int cardType);
    int iconStyle() const;
    void setIconStyle(int iconStyle);

private:
    void start() override;
};

} // namespace veltora
