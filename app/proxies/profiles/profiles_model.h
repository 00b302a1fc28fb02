// The profiles page: a card for each stored profile, the current one marked, and what each card's menu does.
#pragma once

#include "storage/records/profile.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

#include <unordered_map>

namespace veltora {

// Declares one profile card's data and the model that gives the page a list of such cards. The
// page binds to the keyed list and to a few summary values, which share one change signal, and
// passes a card's key back as text when the user acts on it. Work that takes time runs in tasks,
// while subscriptions stored in the model last no longer than the model itself.
struct ProfileRow {
    Id key = 0;
    QString title;
    bool isSubscription = false;
    bool isCurrent = false;
    bool isUpdating = false;
    bool hasTraffic = false;
    double usedRatio = 0;
    QString trafficText;
    QString updatedText;
    bool operator==(const ProfileRow&) const = default;
};
// The fields are listed by hand, so a new one must be added here too; the defaulted comparison
// above picks it up by itself.
BOOST_DESCRIBE_STRUCT(ProfileRow, (),
                      (key, title, isSubscription, isCurrent, isUpdating, hasTraffic, usedRatio, trafficText,
                       updatedText))

class ProfilesModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* profiles READ profiles CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isUpdatingAll MEMBER m_isUpdatingAll NOTIFY changed)

public:
    KeyedListModel* profiles() { return &m_rows; }
    bool isEmpty() const { return m_rows.rows().isEmpty(); }
    int columns() const;
    bool isLoading() const;

    Q_INVOKABLE void select(const QString& key);
    /// Downloads every subscription at once, and lists the failures when all have ended.
    Q_INVOKABLE void updateAll();
    Q_INVOKABLE void sort();

    Q_INVOKABLE void edit(const QString& key);
    Q_INVOKABLE void preview(const QString& key);
    Q_INVOKABLE void sync(const QString& key);
    Q_INVOKABLE void editOverride(const QString& key);
    Q_INVOKABLE void copyLink(const QString& key);
    Q_INVOKABLE void exportFile(const QString& key);
    Q_INVOKABLE void remove(const QString& key);

private:
    void start() override;
    void updateRows();
    void followUpdatingFlags();
    std::optional<Profile> profileOf(const QString& key) const;
    // Takes the record by value, so the task's frame keeps its own copy across suspensions.
    Task<> exportAndTell(Profile profile);
    Task<> confirmAndRemove(Id profileId);

    KeyedList<ProfileRow> m_rows;
    std::unordered_map<Id, Subscription> m_updatingFlags;
    Subscription m_ticks;
    // A MEMBER property does not notify when C++ assigns the field directly, so such an assignment
    // needs its own `changed()`.
    bool m_isUpdatingAll = false;
};

} // namespace veltora
