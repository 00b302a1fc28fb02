#include "proxies/page/proxies_view_settings_model.h"

#include "state/settings.h"

namespace veltora {
namespace {

template <class E>
void store(Container& container, E ProxiesStyleProps::* field, int value) {
    // The container drops a value equal to the stored one, so choosing the selected option saves nothing.
    container.update(proxiesStyleSettingProvider,
                     [&](ProxiesStyleProps& style) { style.*field = static_cast<E>(value); });
}

int current(Container& container, auto ProxiesStyleProps::* field) {
    return static_cast<int>(container.read(proxiesStyleSettingProvider).*field);
}

} // namespace

int ProxiesViewSettingsModel::type() const {
    return current(container(), &ProxiesStyleProps::type);
}

void ProxiesViewSettingsModel::setType(int type) {
    store(container(), &ProxiesStyleProps::type, type);
}

int ProxiesViewSettingsModel::sortType() const {
    return current(container(), &ProxiesStyleProps::sortType);
}

void ProxiesViewSettingsModel::setSortType(int sortType) {
    store(container(), &ProxiesStyleProps::sortType, sortType);
}

int ProxiesViewSettingsModel::layout() const {
    return current(container(), &ProxiesStyleProps::layout);
}

void ProxiesViewSettingsModel::setLayout(int layout) {
    store(container(), &ProxiesStyleProps::layout, layout);
}

int ProxiesViewSettingsModel::cardType() const {
    return current(container(), &ProxiesStyleProps::cardType);
}

void ProxiesViewSettingsModel::setCardType(int cardType) {
    store(container(), &ProxiesStyleProps::cardType, cardType);
}

int ProxiesViewSettingsModel::iconStyle() const {
    return current(container(), &ProxiesStyleProps::iconStyle);
}

void ProxiesViewSettingsModel::setIconStyle(int iconStyle) {
    store(container(), &ProxiesStyleProps::iconStyle, iconStyle);
}

void ProxiesViewSettingsModel::start() {
    watch(proxiesStyleSettingProvider);
}

} // namespace veltora
