// What a profile had that the core is not handed: one line for each thing, saying why, however often the profile spells
// it.
#pragma once

#include "base/json.h"

#include <QSet>
#include <QStringList>

namespace veltora {

class LeftOut {
public:
    /// `what` names the thing as the user would look for it in the profile.
    void add(const QString& what, const QString& why);
    /// One for each distinct thing, in the order in which they were left out.
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
    QSet<QString> m_seen;
};

/// Leaves `key` in `object` in the core's spelling only, which is the one that the program checks and sets, and notes
/// any other as left out, with `where` it was (" in dns").
void keepOwnSpelling(json::object& object, std::string_view key, const QString& where, LeftOut& leftOut);

} // namespace veltora
