// Adding, importing, updating and deleting profiles.
#pragma once

#include "base/async.h"
#include "base/http/cancel_token.h"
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
    /// Ends the download, and keeps what it brought from being saved or applied: that of an account which has signed
    /// out since.
    CancelToken cancelToken;
};

/// The question before a profile is added from an address that came from outside. A long address is shown elided,
/// since laying out all of it would hold up the window.
Confirmation addProfileFromLinkQuestion(const QString& url);

/// The address of the profile that an "install-config" link asks to add, form data decoded; none for another link.
std::optional<QString> profileAddressOfLink(const QUrl& link);

/// Why the program does not follow a link, for the user: none when it does, or when the link asks for nothing. A
/// profile is downloaded only from the web: a file or any other kind of address is refused.
std::optional<QString> linkRefusal(const QUrl& link);

class ProfilesAction : public QObject {
public:
    explicit ProfilesAction(Container& container) : m_container(container) {}

    /// These two open the profiles page and show their own failures.
    Task<> addProfileFromUrl(QString url);
    Task<> importProfileFromFile(QString fileName, QByteArray bytes);

    /// Offers to add the profile that an "install-config" link names, or says why it is refused. Any other link is only
    /// logged.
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
    Task<std::optional<Profile>> downloadAndSave(Profile profile, CancelToken cancelToken = {});
    Subscription markAsUpdating(Id profileId, MarkUpdating markUpdating);

    Container& m_container;
    SingleFlight<std::optional<Profile>> m_imports;
    QHash<QString, Profile> m_deduplicatedImports;
};

extern const Service<ProfilesAction> profilesActionProvider;

} // namespace veltora
