/*
 * Turns the stored theme into tiles for QML and writes the user's choices back to
 * `themeSettingProvider`. The getters read the provider afresh, and the only state kept here is
 * the colour in the delete mode. Tile indices are one ahead of the list of colours, because the
 * system's tile stands at 0; `tiles`, `deletingIndex`, `select` and `hold` must agree on that.
 * Adding, deleting, resetting and choosing a variant are coroutines that wait for a dialog and
 * store something only after a positive answer.
 */
#include "dashboard/settings/theme/theme_color_model.h"

#include "l10n/messages.h"
#include "state/settings.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

QString variantLabel(SchemeVariant variant) {
    return messages::lookupText(nameOf(variant) + "Scheme");
}

// Works on its own copy. If the colour was the chosen one, the default colour takes over when the
// list still has it, otherwise none, which means the system's. With the colours [A, default] and A
// chosen, deleting A selects the default; deleting a chosen default from that list leaves none.
ThemeProps withoutColor(ThemeProps theme, Argb color) {
    // Comes before the look for the default below, so that a default just deleted is not chosen
    // again.
    theme.primaryColors.removeOne(color);
    if (theme.primaryColor == color) {
        theme.primaryColor =
            theme.primaryColors.contains(defaultPrimaryColor) ? std::optional(defaultPrimaryColor) : std::nullopt;
    }
    return theme;
}

void ThemeColorModel::start() {
    listen(
        themeSettingProvider,
        [](const ThemeProps& theme) {
            // These are the fields that the getters depend on. A getter that reads another field
            // of the theme needs it added here, or QML would keep the old value.
            return std::tuple(theme.primaryColor, theme.primaryColors, theme.schemeVariant);
        },
        [this] { emit changed(); });
}

QVariantList ThemeColorModel::tiles() const {
    const ThemeProps& theme = container().read(themeSettingProvider);
    QVariantList tiles{QVariantMap{
        {"color", QColor()}, {"name", messages::system()}, {"isSystem", true}, {"isSelected", !theme.primaryColor}}};
    for (const Argb color : theme.primaryColors) {
        // A chosen colour that is not in the list leaves every tile unselected, the system's
        // included.
        tiles << QVariantMap{{"color", QColor::fromRgba(color)},
                             {"name", QColor::fromRgba(color).name()},
                             {"isSystem", false},
                             {"isSelected", theme.primaryColor == color}};
    }
    return tiles;
}

int ThemeColorModel::deletingIndex() const {
    const qsizetype index = m_deleting ? container().read(themeSettingProvider).primaryColors.indexOf(*m_deleting) : -1;
    // One is added for the system's tile: the first stored colour, at 0 in the list, is tile 1. A
    // colour that has meanwhile left the list gives -1, as does no delete mode.
    return index < 0 ? -1 : static_cast<int>(index) + 1;
}

QString ThemeColorModel::variantLabel() const {
    // Qualified, because inside the class the member of the same name hides the free function.
    return veltora::variantLabel(container().read(themeSettingProvider).schemeVariant);
}

bool ThemeColorModel::isDefault() const {
    const ThemeProps& theme = container().read(themeSettingProvider);
    // Compared with a fresh `ThemeProps`, the same source that `confirmReset` copies from, so a
    // reset makes this true.
    const ThemeProps defaults;
    return theme.primaryColor == defaults.primaryColor && theme.primaryColors == defaults.primaryColors &&
           theme.schemeVariant == defaults.schemeVariant;
}

void ThemeColorModel::select(int index) {
    setDeleting(std::nullopt);
    const QList<Argb> colors = container().read(themeSettingProvider).primaryColors;
    // The upper bound is inclusive because of the system's tile: three colours make the indices 0
    // to 3 valid. An index out of range has still ended the delete mode above.
    if (index < 0 || index > colors.size()) {
        return;
    }
    const std::optional<Argb> color = index == 0 ? std::nullopt : std::optional(colors[index - 1]);
    container().update(themeSettingProvider, [&](ThemeProps& theme) { theme.primaryColor = color; });
}

void ThemeColorModel::hold(int index) {
    const QList<Argb> colors = container().read(themeSettingProvider).primaryColors;
    // The colour is remembered rather than its index, so a change to the list cannot shift the
    // deletion to a neighbour.
    setDeleting(index > 0 && index <= colors.size() ? std::optional(colors[index - 1]) : std::nullopt);
}

void ThemeColorModel::cancelDelete() {
    setDeleting(std::nullopt);
}

void ThemeColorModel::setDeleting(std::optional<Argb> color) {
    if (m_deleting != color) {
        m_deleting = color;
        emit changed();
    }
}

Task<> ThemeColorModel::askForColor() {
    const QVariant answer = co_await showAppDialog(this, {"Dashboard/settings/theme/PaletteDialog.qml"});
    if (!answer.isValid()) {
        co_return;
    }
    // Read as a 64-bit number, since an opaque colour exceeds a signed `int`: 0xFF0000FF is
    // 4278190335.
    const auto color = static_cast<Argb>(answer.toLongLong());
    // Checked after the dialog, against the list as it is by then. Keeping the list free of
    // repeats matters to `withoutColor` and `deletingIndex`, which go by the first match. The new
    // colour is added but not selected.
    if (container().read(themeSettingProvider).primaryColors.contains(color)) {
        showMessage(messages::existsTip(messages::colorSchemes()));
        co_return;
    }
    container().update(themeSettingProvider, [color](ThemeProps& theme) { theme.primaryColors << color; });
}

Task<> ThemeColorModel::confirmDelete() {
    if (!m_deleting) {
        co_return;
    }
    // Copied before the wait, as `m_deleting` can change while the dialog is open.
    const Argb color = *m_deleting;
    if (co_await showConfirmDialog(this, {.text = messages::deleteTip(messages::colorSchemes())}) == true) {
        container().set(themeSettingProvider, withoutColor(container().read(themeSettingProvider), color));
        // Only a confirmed deletion ends the delete mode here; after a refusal the colour stays
        // marked.
        setDeleting(std::nullopt);
    }
}

Task<> ThemeColorModel::confirmReset() {
    if (co_await showConfirmDialog(this, {.text = messages::resetTip()}) == true) {
        // Restores only the three fields that this page edits; the rest of the theme keeps its
        // values.
        container().update(themeSettingProvider, [](ThemeProps& theme) {
            const ThemeProps defaults;
            theme.primaryColor = defaults.primaryColor;
            theme.primaryColors = defaults.primaryColors;
            theme.schemeVariant = defaults.schemeVariant;
        });
    }
}

Task<> ThemeColorModel::askVariant() {
    // The order of the declaration is that of the choice.
    const QList<SchemeVariant>& variants = valuesOf<SchemeVariant>();
    // Dialog positions and enumerators meet through `variants`: this index marks the current one,
    // and the index that comes back is looked up in the same list.
    const int current = static_cast<int>(variants.indexOf(container().read(themeSettingProvider).schemeVariant));
    if (const auto chosen = co_await showOptionsDialog(this, messages::colorSchemes(),
                                                       mapped(variants, veltora::variantLabel), current)) {
        container().update(themeSettingProvider, [&](ThemeProps& theme) { theme.schemeVariant = variants[*chosen]; });
    }
}

} // namespace veltora
