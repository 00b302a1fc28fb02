/*
 * Computes keys that sort between given neighbours. `split` checks a key and parts it into integer
 * and fraction. `keyBefore` and `keyAfter` prefer to step the integer, which keeps keys short, and
 * `midpoint` lengthens the fraction when no integer fits.
 */
#include "base/order_key.h"

#include "base/error.h"

namespace veltora {
namespace {

// In ascending character order, so that comparing texts compares digit values; `indexOf` gives a
// digit's value.
constexpr QLatin1StringView digits("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr QLatin1StringView smallestInteger("A00000000000000000000000000");
constexpr QLatin1StringView firstKey("a0");

/// A key is an integer, whose first letter fixes its length, and a fraction that never ends in zero.
struct Key {
    QString integer;
    QString fraction;
};

// The length counts the head: "a" and "Z" lead 2 characters, "z" and "A" lead 27. Longer integers
// thus lie further from the middle, and the order of heads is the order of size.
qsizetype integerLength(QChar head) {
    if (head >= 'a' && head <= 'z') {
        return head.unicode() - 'a' + 2;
    }
    if (head >= 'A' && head <= 'Z') {
        return 'Z' - head.unicode() + 2;
    }
    throw Error(QString("Invalid order key head: ") + head);
}

Key split(const QString& key) {
    // An empty key gets length 1, so the size check below refuses it. That check must come first,
    // since `sliced` needs at least `length` characters.
    const qsizetype length = key.isEmpty() ? 1 : integerLength(key.front());
    const bool hasOnlyDigits = std::ranges::all_of(key, [](QChar digit) { return digits.contains(digit); });
    if (key.size() < length || key == smallestInteger || !hasOnlyDigits || key.sliced(length).endsWith('0')) {
        throw Error("Invalid order key: " + key);
    }
    return {.integer = key.first(length), .fraction = key.sliced(length)};
}

/// The integer one above (`step` 1) or below (-1); none at the end of the range.
std::optional<QString> neighbour(QString integer, int step) {
    const QChar wrapped = step > 0 ? digits.front() : digits.back();
    // Carries or borrows from the last digit: "a9" goes up to "aA". When all digits wrap, the head
    // moves and sets a new length: "az" goes up to "b00", and "a0" down to "Zz".
    for (qsizetype position = integer.size() - 1; position > 0; --position) {
        const qsizetype value = digits.indexOf(integer[position]) + step;
        if (value >= 0 && value < digits.size()) {
            integer[position] = digits[value];
            return integer;
        }
        integer[position] = wrapped;
    }
    constexpr QLatin1StringView heads = digits.sliced(10);
    const qsizetype head = heads.indexOf(integer.front()) + step;
    if (head < 0 || head >= heads.size()) {
        return std::nullopt;
    }
    return heads[head] + QString(integerLength(heads[head]) - 1, wrapped);
}

/// A fraction between two others, of which `lower` is the smaller.
QString midpoint(const QString& lower, const std::optional<QString>& upper) {
    // A fraction that has ended reads on as zeros, as decimals do.
    const auto lowerAt = [&](qsizetype position) { return position < lower.size() ? lower[position] : QChar('0'); };
    qsizetype shared = 0;
    while (upper && shared < upper->size() && lowerAt(shared) == upper->at(shared)) {
        ++shared;
    }
    // The shared digits come from `upper`, as `lower` may be shorter.
    if (shared > 0) {
        return upper->first(shared) + midpoint(lower.mid(shared), upper->sliced(shared));
    }
    // A missing upper bound counts as 62, one above the last digit. Between nothing and nothing
    // the result is digit 31, "V".
    const qsizetype low = digits.indexOf(lowerAt(0));
    const qsizetype high = upper && !upper->isEmpty() ? digits.indexOf(upper->front()) : digits.size();
    if (high - low > 1) {
        return QString(digits[(low + high + 1) / 2]);
    }
    // Adjacent first digits: between "1" and "25" the upper's "2" alone fits. Between "1" and "2"
    // nothing does, so the low digit stays and the rest grows without a bound: "1V".
    if (upper && upper->size() > 1) {
        return upper->first(1);
    }
    return digits[low] + midpoint(lower.mid(1), std::nullopt);
}

QString keyBefore(const Key& upper) {
    if (upper.integer == smallestInteger) {
        return upper.integer + midpoint({}, upper.fraction);
    }
    // Dropping a fraction already gives a smaller key: "a0V" yields "a0". `neighbour` has none
    // below only for the smallest integer, which is handled above.
    return upper.fraction.isEmpty() ? *neighbour(upper.integer, -1) : upper.integer;
}

QString keyAfter(const Key& lower, const std::optional<QString>& limit) {
    const auto next = neighbour(lower.integer, 1);
    // The next integer serves only if it stays below the limit: after "a0V" and before "a1" the
    // result is "a0l". At the end of the range the fraction grows as well.
    return next && (!limit || *next < *limit) ? *next : lower.integer + midpoint(lower.fraction, std::nullopt);
}

} // namespace

QString orderKeyBetween(const std::optional<QString>& lower, const std::optional<QString>& upper) {
    if (!lower) {
        return upper ? keyBefore(split(*upper)) : firstKey;
    }
    const Key low = split(*lower);
    if (!upper) {
        return keyAfter(low, std::nullopt);
    }
    const Key high = split(*upper);
    if (*lower >= *upper) {
        throw Error("Second order key must be greater than the first: " + *lower + ", " + *upper);
    }
    return low.integer == high.integer ? low.integer + midpoint(low.fraction, high.fraction) : keyAfter(low, upper);
}

QStringList generateOrderKeys(qsizetype count) {
    QStringList keys;
    while (keys.size() < count) {
        keys << (keys.isEmpty() ? firstKey : keyAfter(split(keys.last()), std::nullopt));
    }
    return keys;
}

} // namespace veltora
