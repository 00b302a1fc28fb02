/*
 * Picks a message's text by the position of the active language and fills in its arguments.
 * Counted messages first go through the plural rule of that language, and messages known only by
 * name are found by binary search.
 */
#include "l10n/catalog.h"

#include "l10n/app_locale.h"

namespace veltora::catalog {
namespace {

/// In one pass, so that an argument which itself holds "{0}" stays as it is. The generator has seen to it that every
/// brace belongs to a placeholder with an argument.
QString filled(Text form, const QStringList& arguments) {
    QString result;
    for (auto brace = form.find(u'{'); brace != Text::npos; brace = form.find(u'{')) {
        result += QStringView(form.substr(0, brace));
        // The index is one digit, so a form can refer to the arguments 0 to 9.
        result += arguments[form[brace + 1] - u'0'];
        // Shortens only the view, so the next search starts after the closing brace and the
        // arguments already inserted are not scanned.
        form.remove_prefix(form.find(u'}') + 1);
    }
    return result += QStringView(form);
}

Text russianForm(const PluralForms& forms, qint64 count) {
    // The remainder of a negative count is negative, hence `abs`.
    const qint64 lastDigit = std::abs(count % 10);
    const bool isTeen = std::abs(count % 100) / 10 == 1;
    // 11 and 112 are teens and take `many`, as do 5 and 20; 21 takes `one` and 22 takes `few`.
    if (isTeen || lastDigit == 0 || lastDigit >= 5) {
        return forms.many;
    }
    return lastDigit == 1 ? forms.one : forms.few;
}

Text pluralForm(const PluralForms& forms, const Locale& locale, qint64 count) {
    if (locale.languageCode == "ru") {
        return russianForm(forms, count);
    }
    // A language with an empty `one` uses `other` even for a count of 1.
    return count == 1 && !forms.one.empty() ? forms.one : forms.other;
}

} // namespace

QString text(const PerLanguage<Text>& texts) {
    return QStringView(texts[activeLanguage()]).toString();
}

QString filledText(const PerLanguage<Text>& texts, const QStringList& arguments) {
    return filled(texts[activeLanguage()], arguments);
}

QString pluralText(const PerLanguage<PluralForms>& forms, qint64 count) {
    const qsizetype language = activeLanguage();
    // The count is the only argument, so the forms can use just {0}.
    return filled(pluralForm(forms[language], supportedAppLocales()[language], count), {QString::number(count)});
}

QString textNamed(std::span<const PlainMessage> messages, const QString& name) {
    const Text key(QStringView(name).utf16(), name.size());
    const auto found = std::ranges::lower_bound(messages, key, {}, &PlainMessage::key);
    // The search stops at the first key not less than `key`, which may be a different one, so
    // equality is checked as well.
    return found != messages.end() && found->key == key ? text(found->texts) : name;
}

} // namespace veltora::catalog
