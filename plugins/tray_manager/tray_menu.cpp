/*
 * Reads a nested description into a `TrayMenu`, keeping the order of the entries. `trayMenuFrom`
 * and `itemFrom` call each other, one round for each level of submenu.
 */
#include "tray_manager/tray_menu.h"

namespace veltora {

namespace {

/// Unlike `QVariant`'s own conversions, takes no text for a Boolean and no number for a text.
template <class T>
std::optional<T> exactly(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<T>() ? std::optional(value.value<T>()) : std::nullopt;
}

std::optional<TrayMenuItem> itemFrom(const QVariantMap& description) {
    const QVariant id = description.value(QStringLiteral("id"));
    const auto type = exactly<QString>(description.value(QStringLiteral("type")));
    // The id may arrive in either integer type; one held as a double or a text drops the item.
    if (!type || !(exactly<qint64>(id) || exactly<int>(id))) {
        return std::nullopt;
    }
    // An item is enabled only if `disabled` is the Boolean false. When the key is absent, an empty
    // optional is compared with false, which is unequal, so the item is disabled.
    TrayMenuItem item{.id = id.toLongLong(),
                      .type = valueNamed<TrayEntryType>(*type).value_or(TrayEntryType::normal),
                      .label = exactly<QString>(description.value(QStringLiteral("label"))).value_or(QString()),
                      .toolTip = exactly<QString>(description.value(QStringLiteral("toolTip"))).value_or(QString()),
                      .isEnabled = exactly<bool>(description.value(QStringLiteral("disabled"))) == false};
    if (item.type == TrayEntryType::checkbox) {
        const auto checked = exactly<bool>(description.value(QStringLiteral("checked")));
        // A `checked` that is absent or no Boolean gives the mixed state.
        item.state = !checked ? Qt::PartiallyChecked : *checked ? Qt::Checked : Qt::Unchecked;
    } else if (item.type == TrayEntryType::submenu) {
        const QVariant submenu = description.value("submenu");
        // Without a map to open, the item becomes a normal one.
        item.type = exactly<QVariantMap>(submenu) ? TrayEntryType::submenu : TrayEntryType::normal;
        item.submenu = trayMenuFrom(submenu);
    }
    return item;
}

} // namespace

TrayMenu trayMenuFrom(const QVariant& description) {
    TrayMenu menu;
    const QVariantList items = description.toMap().value("items").toList();
    for (const QVariant& entry : items) {
        if (auto item = itemFrom(entry.toMap())) {
            menu.append(std::move(*item));
        }
    }
    return menu;
}

} // namespace veltora
