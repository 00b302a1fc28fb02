#include "base/record_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <boost/core/demangle.hpp>

namespace veltora::detail {

QString typeName(const std::type_info& type) {
    static const QRegularExpression scope(R"((\w+|\(anonymous namespace\))::)");
    return QString::fromStdString(boost::core::demangle(type.name())).remove(scope);
}

QString doubleText(double number) {
    const QString text = QString::number(number, 'f', QLocale::FloatingPointShortest);
    return text.contains('.') || !qIsFinite(number) ? text : text + ".0";
}

QString durationText(std::chrono::microseconds duration) {
    const std::chrono::hh_mm_ss time(duration);
    return QString::asprintf("%s%lld:%02lld:%02lld.%06lld", time.is_negative() ? "-" : "", qint64{time.hours().count()},
                             qint64{time.minutes().count()}, qint64{time.seconds().count()},
                             qint64{time.subseconds().count()});
}

} // namespace veltora::detail
