// Lenient readers for the panel's JSON, which gives one field now as a number and now as a text. None of them fails.
#pragma once

#include "base/json.h"

#include <QDateTime>

#include <optional>
#include <span>

namespace veltora {

/// A text as it is, null as the empty text, and anything else as JSON.
QString textFormOf(const json::value& value);

/// The most characters of a text of the panel that reaches the screen. Laying out a hostile panel's megabytes would
/// hold the window up for seconds, and no real name, message or notice comes near these.
inline constexpr qsizetype shownNameLimit = 1'000;
inline constexpr qsizetype shownMessageLimit = 20'000;
inline constexpr qsizetype shownContentLimit = 200'000;

/// The most items of a list of the panel that the program keeps, of notices, articles, plans, tickets and their
/// messages, orders, invitation codes and records alike: a hostile panel's hundred thousand would take gigabytes to
/// lay out, and no account comes near this. What is kept of a longer list is its newest: the panel lists notices,
/// orders, tickets, the traffic log and commission records newest first, and a ticket's messages oldest first.
inline constexpr qsizetype shownItemLimit = 1'000;
/// Each plan is a card of its own, and a site offers a handful.
inline constexpr qsizetype shownPlanLimit = 100;

/// `textFormOf`, cut to `limit` characters, for a field that is shown.
QString shownTextOf(const json::value& value, qsizetype limit = shownNameLimit);

bool parseFlexibleBool(const json::value& value, bool fallback = false);

/// Rounded, halves away from zero. None for what is no number or too large for one.
std::optional<qint64> tryFlexibleInt(const json::value& value);
qint64 parseFlexibleInt(const json::value& value, qint64 fallback = 0);
/// None only for null.
std::optional<qint64> parseNullableInt(const json::value& value);

double parseFlexibleDouble(const json::value& value, double fallback);

/// A date-time text, or seconds or milliseconds since 1970, as a local time.
std::optional<QDateTime> parseFlexibleDate(const json::value& value);

/// The first of these members that is not null.
json::value firstMember(const json::value& value, std::initializer_list<std::string_view> keys);

/// Empty for what is no list.
const json::array& asJsonList(const json::value& value);

/// Which end of a list is kept when it is cut.
enum class KeptEnd : bool { first, last };

/// `asJsonList`, of which the first, or the last, `limit` items.
std::span<const json::value> shownItemsOf(const json::value& value, qsizetype limit = shownItemLimit,
                                          KeptEnd end = KeptEnd::first);

/// Empty for what is no object.
const json::object& asJsonMap(const json::value& value);

} // namespace veltora
