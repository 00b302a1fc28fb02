// The core's proxy and rule providers: when each was updated, and the updates and uploads of the user.
#pragma once

#include "storage/records/external_provider.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct ProviderRow {
    QString key;
    QString name;
    /// A section title instead of a provider.
    bool isHeader = false;
    QString updated;
    bool hasSubscription = false;
    double usedShare = 0;
    QString usage;
    bool isHttp = false;
    bool isUpdating = false;
    /// A `ListItem.ItemPosition` in its section.
    int position = 0;
    bool operator==(const ProviderRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProviderRow, (),
                      (key, name, isHeader, updated, hasSubscription, usedShare, usage, isHttp, isUpdating, position))

class ProvidersModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)

public:
    KeyedListModel* rows() { return &m_rows; }

    Q_INVOKABLE void sync(const QString& name);
    Q_INVOKABLE void syncAll();
    Q_INVOKABLE void upload(const QString& name);

private:
    void start() override;
    void update();
    std::optional<ExternalProvider> providerNamed(const QString& name) const;

    KeyedList<ProviderRow> m_rows;
    /// The names whose updating marks are watched.
    QStringList m_watched;
};

} // namespace veltora
