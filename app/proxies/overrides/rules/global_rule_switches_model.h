// The global rules as one profile has them: each can be switched off for the profile alone.
#pragma once

#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct GlobalRuleRow {
    Id key = 0;
    QString line;
    bool isEnabled = true;
    bool operator==(const GlobalRuleRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(GlobalRuleRow, (), (key, line, isEnabled))

class GlobalRuleSwitchesModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* rules READ rules CONSTANT)

public:
    KeyedListModel* rules() { return &m_rows; }

    Q_INVOKABLE void setEnabled(const QString& key, bool isEnabled);

private:
    void start() override;
    void update();

    Id m_profileId = 0;
    KeyedList<GlobalRuleRow> m_rows;
};

} // namespace veltora
