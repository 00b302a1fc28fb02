// Markup that a hostile panel may write in a notice or an article, each kind long enough to show a cost that grows
// faster than its length: for the tests of the content's bounds and for its benchmark.
#pragma once

#include <QStringList>

namespace veltora::test {

/// `shrink` divides every length, for a figure that repeats the work many times.
inline QStringList hostileMarkup(int shrink = 1) {
    const auto times = [shrink](int count) { return count / shrink; };
    return {
        QString("<div>").repeated(times(100'000)),
        QString("<b><i>").repeated(times(40'000)) + "x",
        QString("<a href='x'>").repeated(times(40'000)),
        QString("<img").repeated(times(60'000)),
        QString("<code>").repeated(times(50'000)) + "&lt;",
        QString("> ").repeated(times(100'000)) + "deep",
        QString("[").repeated(times(200'000)),
        QString("*a").repeated(times(150'000)),
        QString("- ").repeated(times(50'000)) + "x",
        QString("![").repeated(times(100'000)),
        QString("x\n").repeated(times(500'000)),
        QString("[a](b) ").repeated(times(120'000)),
    };
}

} // namespace veltora::test
