// The proxy groups of one profile's custom override: the list, its order, and the editor of each group.
#pragma once

#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct ProxyGroupRow {
    Id key = 0;
    QString name;
    QString typeName;
    QString icon;
    /// Names a member or a provider that the profile lacks.
    bool isAbnormal = false;
    bool operator==(const ProxyGroupRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxyGroupRow, (), (key, name, typeName, icon, isAbnormal))

class ProxyGroupsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* groups READ groups CONSTANT)
    /// Until the stored groups have been read, which the empty list is not to stand for.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)

public:
    KeyedListModel* groups() { return &m_groups; }
    bool isLoading() const;

    /// -1 adds a new group.
    Q_INVOKABLE void edit(int index);
    Q_INVOKABLE void move(int from, int to);

private:
    void start() override;
    void update();
    Id profileId() const;

    KeyedList<ProxyGroupRow> m_groups;
};

} // namespace veltora
