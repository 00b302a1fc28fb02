// The plans on sale, filtered by the kind of billing, each with its periods and features.
#pragma once

#include "panel/session/account_records.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct PlanRow {
    Id key = 0;
    QString name;
    QStringList features;
    /// These three run in parallel, one entry per purchasable period.
    QStringList periodKeys;
    QStringList periodLabels;
    QStringList periodPrices;
    bool operator==(const PlanRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlanRow, (), (key, name, features, periodKeys, periodLabels, periodPrices))

class PlansModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Filter filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(veltora::KeyedListModel* plans READ plans CONSTANT)

public:
    enum Filter { All, Recurring, OneTime };
    Q_ENUM(Filter)

    Filter filter() const { return m_filter; }
    void setFilter(Filter filter);
    KeyedListModel* plans() { return &m_plans; }

    Q_INVOKABLE void purchasePlan(const QString& planId, const QString& periodKey);
    Q_INVOKABLE void refresh();

private:
    void start() override;
    void updatePlans();

    Filter m_filter = All;
    KeyedList<PlanRow> m_plans;
    QList<PanelPlan> m_onSale;
};

/// Those of `plans` that have a purchasable period and pass `filter`, in their order.
QList<PanelPlan> visiblePlans(const QList<PanelPlan>& plans, PlansModel::Filter filter);

} // namespace veltora
