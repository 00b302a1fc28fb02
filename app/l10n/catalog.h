// What the generated accessors stand on: the choice of a text by language and count, and the filling of its arguments.
#pragma once

#include <QStringList>

#include <array>
#include <span>
#include <string_view>

namespace veltora::catalog {

/// One for each of `supportedAppLocales`, in their order.
template <class T>
using PerLanguage = std::array<T, 4>;

/// Always views a string literal.
using Text = std::u16string_view;

struct PlainMessage {
    Text key;
    PerLanguage<Text> texts;
};

/// A form that the language does not have is empty.
struct PluralForms {
    Text one;
    Text few;
    Text many;
    Text other;
};

/// The position of `messageLocale` among the supported locales.
qsizetype activeLanguage();

QString text(const PerLanguage<Text>& texts);
QString filledText(const PerLanguage<Text>& texts, const QStringList& arguments);
QString pluralText(const PerLanguage<PluralForms>& forms, qint64 count);

/// `messages` are sorted by key. A name that is none of theirs is given back.
QString textNamed(std::span<const PlainMessage> messages, const QString& name);

} // namespace veltora::catalog
