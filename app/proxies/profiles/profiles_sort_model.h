// The sort sheet's own copy of the profiles, which the user reorders; nothing is stored before Save.
#pragma once

#include "storage/records/profile.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct SortRow {
    Id key = 0;
    QString title;
    bool operator==(const SortRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(SortRow, (), (key, title))

class ProfilesSortModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)

public:
    KeyedListModel* rows() { return &m_rows; }

    /// `to` is counted in the list without the moved row.
    Q_INVOKABLE void move(int from, int to);
    /// Closes the sheet, then stores the order.
    Q_INVOKABLE void save();

private:
    void start() override;
    void showWorkingList();

    QList<Profile> m_profiles;
    KeyedList<SortRow> m_rows;
};

} // namespace veltora
