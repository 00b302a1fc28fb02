#include "storage/settings/theme_props.h"

#include "base/record_json.h"

namespace veltora {

void describeForm(RecordForm<ThemeProps>& form) {
    // A stored theme without a colour follows the system; only a fresh one starts with ours.
    form.readWith(&ThemeProps::primaryColor, fromJson<std::optional<Argb>>);
}

ThemeProps readThemeOrDefault(const json::value& value) {
    constexpr Argb retiredColor = 0xFFD8C0C3;
    auto theme = fromJsonOr<ThemeProps>(value);
    if (theme.primaryColor != retiredColor && !theme.primaryColors.contains(retiredColor)) {
        return theme;
    }
    if (theme.primaryColor == retiredColor) {
        theme.primaryColor = defaultPrimaryColor;
    }
    std::ranges::replace(theme.primaryColors, retiredColor, defaultPrimaryColor);
    theme.primaryColors = OrderedSet(theme.primaryColors).values();
    return theme;
}

} // namespace veltora
