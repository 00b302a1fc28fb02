// The editor of one proxy group, in a sheet of its own. It edits the group that `proxyGroupProvider` holds, and stores
// nothing until it is saved.
#pragma once

#include "storage/records/proxy_group.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class ProxyGroupEditModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    /// Each field by its name, the texts of the number fields included; an absent one is empty or false.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QList<QString> typeNames READ typeNames CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY changed)
    Q_PROPERTY(MemberStatus proxiesStatus READ proxiesStatus NOTIFY changed)
    Q_PROPERTY(MemberStatus providersStatus READ providersStatus NOTIFY changed)
    Q_PROPERTY(int proxiesCount READ proxiesCount NOTIFY changed)
    Q_PROPERTY(int providersCount READ providersCount NOTIFY changed)

public:
    enum MemberStatus { Counted, IncludesAll, Abnormal };
    Q_ENUM(MemberStatus)

    bool isNew() const { return group().id == ProxyGroup::unsavedId; }
    QVariantMap values() const;
    QString icon() const { return group().icon.value_or(QString()); }
    QStringList typeNames() const;
    int typeIndex() const;
    MemberStatus proxiesStatus() const;
    MemberStatus providersStatus() const;
    int proxiesCount() const { return static_cast<int>(group().proxies.value_or(QStringList()).size()); }
    int providersCount() const { return static_cast<int>(group().use.value_or(QStringList()).size()); }

    Q_INVOKABLE void setText(const QString& field, const QString& text);
    Q_INVOKABLE void toggle(const QString& field);
    Q_INVOKABLE void setType(int index);

    Q_INVOKABLE void openProxies();
    Q_INVOKABLE void openProviders();
    Q_INVOKABLE void openIcon();
    Q_INVOKABLE void explain(const QString& text);

    /// Closes the sheet once the group is stored.
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();

    /// False when the name is empty or taken; the user has been told.
    Task<bool> saveEditedProxyGroup();

private:
    void start() override;
    ProxyGroup group() const;
    void edit(const std::function<void(ProxyGroup&)>& change);
    Id profileId() const;
    Task<> saveAndClose();
    Task<> confirmRemove();
    Task<bool> mayLeave();
    Task<> pickIcon();

    /// As the sheet opened, to which leaving compares.
    ProxyGroup m_initial;
};

} // namespace veltora
