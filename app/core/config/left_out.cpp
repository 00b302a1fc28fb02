/*
 * Collects the notes on what a profile loses, each worded as one finished line, and offers a
 * spelling clean-up that adds such a note only when it removed something.
 */
#include "core/config/left_out.h"

#include "core/config/sections.h"

namespace veltora {

void LeftOut::add(const QString& what, const QString& why) {
    const QString line = QString("Left out of the core's configuration: the profile's %1, since %2").arg(what, why);
    // The reason counts too: one thing with two reasons gives two lines.
    if (!m_seen.contains(line)) {
        m_seen.insert(line);
        m_lines.append(line);
    }
}

void keepOwnSpelling(json::object& object, std::string_view key, const QString& where, LeftOut& leftOut) {
    if (keepOwnSpelling(object, key) > 0) {
        leftOut.add(QString("other spelling of %1%2").arg(toQString(key), where),
                    "the core reads the key as it spells it, and the program checks and sets that one");
    }
}

} // namespace veltora
