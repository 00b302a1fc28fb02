#include "storage/records/group_type.h"

namespace veltora {

QString wireForm(GroupType type) {
    static const QStringList forms{"select", "url-test", "fallback", "load-balance", "relay"};
    return forms[static_cast<int>(type)];
}

GroupType parseGroupType(const QString& text) {
    for (const GroupType type : valuesOf<GroupType>()) {
        if (nameOf(type).compare(text, Qt::CaseInsensitive) == 0) {
            return type;
        }
    }
    return fromWireForm<GroupType>(text.toLower());
}

} // namespace veltora
