#include "dashboard/settings/core/setting_editors.h"

#include "l10n/messages.h"
#include "ui_kit/navigation/navigation.h"

#include <QRegularExpression>

namespace veltora {

Task<std::optional<QStringList>> editTextList(const QObject* context, QString title, QStringList list,
                                              int maximumLength) {
    const QVariant result = co_await pushPage(
        context, {"Kit/pages/ListInputPage.qml",
                  {{"title", title}, {"initialEntries", QVariant(list).toList()}, {"maximumLength", maximumLength}}});
    co_return result.isValid() ? std::optional(result.toStringList()) : std::nullopt;
}

Task<std::optional<TextMap>> editTextMap(const QObject* context, QString title, TextMap map) {
    const QVariant result = co_await pushPage(
        context, {"Kit/pages/MapInputPage.qml", {{"title", title}, {"initialEntries", toEntryList(map)}}});
    co_return result.isValid() ? std::optional(fromEntryList(result.toList())) : std::nullopt;
}

Validator::Rule requireText(QString name) {
    return [name](const QString& text) { return text.isEmpty() ? messages::emptyTip(name) : QString(); };
}

std::optional<int> wholeNumber(const QString& text) {
    static const QRegularExpression digits("^[+-]?[0-9]+$");
    bool fits = false;
    const int number = text.toInt(&fits);
    return digits.match(text).hasMatch() && fits ? std::optional(number) : std::nullopt;
}

} // namespace veltora
