// The invitation page: the referral numbers, the codes with their links, the commission records page by page, and the
// two things that can be done with commission.
#pragma once

#include "panel/data/panel_records.h"
#include "panel/frame/panel_view_state.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct InviteCodeRow {
    QString key;
    QString code;
    /// To the minute; empty without a date.
    QString createdText;
    bool operator==(const InviteCodeRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(InviteCodeRow, (), (key, code, createdText))

struct CommissionRow {
    QString key;
    QString tradeNo;
    /// The order's amount and date.
    QString detail;
    QString commission;
    bool operator==(const CommissionRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(CommissionRow, (), (key, tradeNo, detail, commission))

class InviteCommissionModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::PanelViewState* overview READ overview CONSTANT)
    Q_PROPERTY(veltora::PanelViewState* records READ records CONSTANT)
    Q_PROPERTY(veltora::KeyedListModel* codes READ codes CONSTANT)
    Q_PROPERTY(veltora::KeyedListModel* recordRows READ recordRows CONSTANT)
    /// 0 for the codes, 1 for the commission records.
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)

    Q_PROPERTY(QString invitedCount READ invitedCount NOTIFY changed)
    Q_PROPERTY(QString commissionRate READ commissionRate NOTIFY changed)
    Q_PROPERTY(QString totalCommission READ totalCommission NOTIFY changed)
    Q_PROPERTY(QString pendingCommission READ pendingCommission NOTIFY changed)
    Q_PROPERTY(QString accountBalance READ accountBalance NOTIFY changed)
    Q_PROPERTY(QString commissionBalance READ commissionBalance NOTIFY changed)

    Q_PROPERTY(int recordsTotal READ recordsTotal NOTIFY changed)
    Q_PROPERTY(int recordsPage READ recordsPage NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY changed)

    Q_PROPERTY(bool canTransfer READ canTransfer NOTIFY changed)
    Q_PROPERTY(bool canWithdraw READ canWithdrawNow NOTIFY changed)
    /// Empty when there is no least amount to tell of.
    Q_PROPERTY(QString minimumWithdrawal READ minimumWithdrawal NOTIFY changed)
    Q_PROPERTY(bool isConfigLoading READ isConfigLoading NOTIFY changed)
    Q_PROPERTY(bool hasConfigFailed READ hasConfigFailed NOTIFY changed)
    Q_PROPERTY(QStringList withdrawMethods READ withdrawMethods NOTIFY changed)

    Q_PROPERTY(bool isCreatingCode MEMBER m_isCreatingCode NOTIFY changed)
    Q_PROPERTY(bool isRefreshing MEMBER m_isRefreshing NOTIFY changed)
    Q_PROPERTY(bool isTransferring MEMBER m_isTransferring NOTIFY changed)
    Q_PROPERTY(bool isWithdrawing MEMBER m_isWithdrawing NOTIFY changed)

public:
    InviteCommissionModel();

    PanelViewState* overview() { return &m_overview; }
    PanelViewState* records() { return &m_records; }
    KeyedListModel* codes() { return &m_codes; }
    KeyedListModel* recordRows() { return &m_recordRows; }

    QString invitedCount() const;
    QString commissionRate() const;
    QString totalCommission() const;
    QString pendingCommission() const;
    QString accountBalance() const;
    QString commissionBalance() const;
    int recordsTotal() const;
    int recordsPage() const { return m_recordsPage; }
    int pageCount() const;
    bool hasNextPage() const;
    bool canTransfer() const;
    bool canWithdrawNow() const;
    QString minimumWithdrawal() const;
    bool isConfigLoading() const;
    bool hasConfigFailed() const;
    QStringList withdrawMethods() const;

    Q_INVOKABLE void createInviteCode();
    Q_INVOKABLE void copyLink(const QString& code);
    Q_INVOKABLE void showQrCode(const QString& code);
    Q_INVOKABLE void showPage(int page);
    Q_INVOKABLE void retryConfig();
    /// Everything again, from the first page of records.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void transfer();
    Q_INVOKABLE void withdraw();

    /// For the transfer dialog: cents, or nothing for what is no amount.
    Q_INVOKABLE QVariant centsOf(const QString& text) const;

private:
    void start() override;
    void followRecords();
    void updateRows();
    QString amount(qint64 cents) const;
    InviteOverview shownOverview() const;
    std::optional<CommissionConfig> loadedConfig() const;
    Task<> create();
    Task<> reload();
    Task<> askAndTransfer();
    Task<> askAndWithdraw();

    PanelViewState m_overview;
    PanelViewState m_records;
    KeyedList<InviteCodeRow> m_codes;
    KeyedList<CommissionRow> m_recordRows;
    Subscription m_recordsSubscription;
    int m_tab = 0;
    int m_recordsPage = 1;
    bool m_isCreatingCode = false;
    bool m_isRefreshing = false;
    bool m_isTransferring = false;
    bool m_isWithdrawing = false;
};

} // namespace veltora
