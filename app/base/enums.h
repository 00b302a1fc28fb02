// Names and wire forms of enumerations.
//
// An enumeration is declared with `BOOST_DEFINE_ENUM_CLASS`. It travels and is stored by the names of its values,
// unless a function `QString wireForm(TheEnum)` stands beside it.
#pragma once

#include <QStringList>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <optional>

namespace veltora {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

namespace detail {
[[noreturn]] void throwUnsupportedValue(const std::optional<QString>& text, const QStringList& supported);
}

/// The values in declaration order.
template <DescribedEnum E>
const QList<E>& valuesOf() {
    static const QList<E> values = []<template <class...> class List, class... Value>(List<Value...>) {
        return QList<E>{Value::value...};
    }(boost::describe::describe_enumerators<E>());
    return values;
}

template <DescribedEnum E>
QString nameOf(E value) {
    return QString::fromLatin1(boost::describe::enum_to_string(value, ""));
}

template <DescribedEnum E>
QString wireForm(E value) {
    return nameOf(value);
}

template <DescribedEnum E>
std::optional<E> valueNamed(const QString& name) {
    E value{};
    return boost::describe::enum_from_string(name.toUtf8().constData(), value) ? std::optional(value) : std::nullopt;
}

/// The value with this wire form. Fails, listing the supported ones, for any other text and for none.
template <DescribedEnum E>
E fromWireForm(const std::optional<QString>& text) {
    static const QStringList forms = [] {
        QStringList all;
        for (const E value : valuesOf<E>()) {
            all << wireForm(value);
        }
        return all;
    }();
    const qsizetype position = text ? forms.indexOf(*text) : -1;
    if (position < 0) {
        detail::throwUnsupportedValue(text, forms);
    }
    return valuesOf<E>()[position];
}

} // namespace veltora
