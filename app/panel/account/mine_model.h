// The account overview: what the signed-in account has, the entries that lead to every other account page, and
// signing out.
#pragma once

#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct AccountSession;

/// A tile of the quick-access grid. `key` is the message key of its label.
struct QuickAccessEntry {
    QString key;
    QString iconName;
    QString label;
    /// False for an outside link that the site does not give.
    bool isAvailable = true;
    bool operator==(const QuickAccessEntry&) const = default;
};
BOOST_DESCRIBE_STRUCT(QuickAccessEntry, (), (key, iconName, label, isAvailable))

/// The entries that the session's site offers, in their fixed order.
QList<QuickAccessEntry> quickAccessEntries(const AccountSession& session, const QString& websiteUrl,
                                           const QString& communityUrl);

/// Whether the account has a plan that works: one that is active and has a plan or an allowance.
bool isActivated(const AccountSession& session);

class MineModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString planName READ planName NOTIFY changed)
    Q_PROPERTY(bool activated READ activated NOTIFY changed)
    /// The date, or "Never expires".
    Q_PROPERTY(QString expiryText READ expiryText NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString commissionText READ commissionText NOTIFY changed)
    /// Used and allowed, such as "1.5 GB / 200 GB".
    Q_PROPERTY(QString usageText READ usageText NOTIFY changed)
    Q_PROPERTY(double usedRatio READ usedRatio NOTIFY changed)
    Q_PROPERTY(bool offersTrafficReset READ offersTrafficReset NOTIFY changed)
    /// From a press of the renewal until the checkout that it opened has closed.
    Q_PROPERTY(bool isRenewing MEMBER m_isRenewing NOTIFY changed)
    Q_PROPERTY(veltora::KeyedListModel* entries READ entries CONSTANT)

public:
    bool isSignedIn() const;
    QString email() const;
    QString planName() const;
    bool activated() const;
    QString expiryText() const;
    QString balanceText() const;
    QString commissionText() const;
    QString usageText() const;
    double usedRatio() const;
    bool offersTrafficReset() const;
    KeyedListModel* entries() { return &m_entries; }

    /// Renews the plan, or turns to the plans page when there is nothing to renew.
    Q_INVOKABLE void renew();
    Q_INVOKABLE void resetTraffic();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void signOut();
    /// Opens what the entry of `key` leads to.
    Q_INVOKABLE void open(const QString& key);

private:
    void start() override;
    void update();
    AccountSession session() const;
    QString websiteUrl() const;
    QString communityUrl() const;
    void openPlansPage();

    bool m_isRenewing = false;
    KeyedList<QuickAccessEntry> m_entries;
};

} // namespace veltora
