#include "storage/settings/app_setting_props.h"

#include "base/record_json.h"

namespace veltora {
namespace {

/// A card of another version resets the list of cards, and no other setting.
QList<DashboardWidget> readDashboardWidgets(const json::value& names) {
    if (!names.is_null() && !names.is_array()) {
        throw JsonTypeError("an array", names);
    }
    return fromJsonOr(names, AppSettingProps().dashboardWidgets);
}

} // namespace

void describeForm(RecordForm<AppSettingProps>& form) {
    form.readWith(&AppSettingProps::dashboardWidgets, readDashboardWidgets);
}

void describeForm(RecordForm<HotKeyAction>& form) {
    form.require(&HotKeyAction::action);
}

} // namespace veltora
