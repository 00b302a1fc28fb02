// Adding, importing, updating and deleting profiles.
#pragma once

#include "base/async.h"
#include "base/provider/container.h"
#include "state/user_interface.h"
#include "storage/records/profile.h"

namespace veltora {

enum class MarkUpdating : bool { no, yes };

struct SubscriptionImport {
    QString url;
    /// The base addresses of the panel, and the label that a new profile gets.
    QStringList hosts;
    QString label;
    MarkUpdating markUpdating = MarkUpdating::yes;
    /// Off keeps the current profile, unless there is none.
    bool activate = true;
    /// Takes the result of an earlier such import of the address, without a download.
    bool deduplicate = false;
};

/// The question before a profile is added from an address that came from outside. A long address is shown elided,
/// since laying out all of it would hold up the window.
Confirmation addProfileFromLinkQuestion(const QString& url);

class ProfilesAction : public QObject {
public:
    explicit ProfilesAction(Container& container) : m_container(container) {}

    /// These two open the profiles page and show their own failures.
    Task<> addProfileFromUrl(QString url);
    Task<> importProfileFromFile(QString fileName, QByteArray bytes);

    /// Offers to add the profile that an "install-config" link names. Any other link is only logged.
    Task<> onAppLink(QString link);

    /// Downloads the subscription into the profile that has it, or a new one, and makes that current and applied.
    /// Without `activate` it is applied only when it is the current profile.
    Task<std::optional<Profile>> importSubscriptionUrl(SubscriptionImport request);

    /// Downloads the profile again, as it is in the list now.
    Task<> updateProfileSubscription(Id profileId, MarkUpdating markUpdating = MarkUpdating::no);
    /// Updates those that are due, one after another. A failure is logged.
    Task<> autoUpdateProfiles();

    Task<> setCurrentProfileIfNone(Profile profile);
    void setProfileSelectedProxy(const QString& groupName, const QString& proxyName);
    Task<> deleteProfile(Id profileId);

private:
    Task<> add(Profile profile, std::optional<QByteArray> content);
    Task<> addOnProfilesPage(Profile profile, std::optional<QByteArray> content);
    Task<> confirmAddProfileFromLink(QString url);
    Task<std::optional<Profile>> importSubscriptionAndActivate(SubscriptionImport request);
    Task<std::optional<Profile>> downloadAndSave(Profile profile);
    Subscription markAsUpdating(Id profileId, MarkUpdating markUpdating);

    Container& m_container;
    SingleFlight<std::optional<Profile>> m_imports;
    QHash<QString, Profile> m_deduplicatedImports;
};

extern const Service<ProfilesAction> profilesActionProvider;

} // namespace veltora
