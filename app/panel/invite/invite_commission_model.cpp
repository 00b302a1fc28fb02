/*
 * Feeds the invite page: the overview with its codes, the paged commission records, and the
 * actions to create a code, transfer commission and withdraw it. Data stays in the providers; the
 * getters read it on demand, while updateRows() rebuilds the two row lists when the overview, the
 * current page or the language changes. Actions pass through runExclusively, each with a flag of
 * its own, so one kind cannot run twice at once but different kinds can overlap. Dialogs belong to
 * the page, whereas the requests that follow them run on the program's container and survive its
 * closing.
 */
#include "panel/invite/invite_commission_model.h"

#include "base/log.h"
#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "panel/data/panel_amounts.h"
#include "panel/data/panel_providers.h"
#include "panel/invite/invite_operations.h"
#include "panel/session/account_session.h"
#include "panel/site/site_bootstrap.h"
#include "state/user_interface.h"
#include "ui_kit/navigation/navigation.h"

#include <QPointer>

namespace veltora {
namespace {

// The first 16 characters hold a date and time down to the minute, as in 2024-05-01 12:34. first()
// requires the text to be at least that long. Without a time the result is empty.
QString minuteOf(const std::optional<QDateTime>& time) {
    return time ? logTimestampText(*time).first(16) : QString();
}

// These are the program's rather than the page's, so that the user learns how they ended though the page
// has closed meanwhile.

Task<> createAndTell(Container* container) {
    UserInterface& userInterface = container->read(userInterfaceProvider);
    co_await generateInviteCode(container);
    userInterface.showMessage(messages::inviteCodeCreated());
}

/// Its success is told only on the page, whose ticket list it points to; its failure wherever the user is.
Task<> requestAndTell(Container* container, QString account, QString method, QPointer<QObject> page) {
    UserInterface& userInterface = container->read(userInterfaceProvider);
    co_await requestCommissionWithdrawal(container, account, method);
    // The pointer turns null if the page was destroyed during the request, so it has to be tested
    // after the wait and not before.
    if (page) {
        userInterface.showMessage(messages::withdrawalSubmitted());
    }
}

// The order matters: a failed transfer throws before the message, and the refresh comes last so
// that its failure cannot hide that the transfer went through.
Task<> transferAndTell(Container* container, qint64 cents) {
    UserInterface& userInterface = container->read(userInterfaceProvider);
    co_await transferCommissionToBalance(container, cents);
    // The money has moved: a failure to show it yet is a matter of its own.
    userInterface.showMessage(messages::commissionTransferred());
    co_await refreshAfterTransfer(container);
}

} // namespace

// The page binds to this model's own properties, so a change in either view state is passed on as
// a change of the model.
InviteCommissionModel::InviteCommissionModel() {
    connect(&m_overview, &PanelViewState::changed, this, &InviteCommissionModel::changed);
    connect(&m_records, &PanelViewState::changed, this, &InviteCommissionModel::changed);
}

void InviteCommissionModel::start() {
    m_overview.follow(container(), inviteOverviewProvider(),
                      [this] { inviteOverviewProvider.invalidate(container()); });
    // The view state follows the same provider but only works out the face; the rows need a
    // listener of their own.
    listen(inviteOverviewProvider(), [this] { updateRows(); });
    keep(onMessageLocaleChanged([this] { updateRows(); }));
    // These three have no rows. They are watched because getters and links read them, such as the
    // balance, the withdrawal methods and the invite link.
    watch(commissionConfigProvider());
    watch(accountSessionProvider);
    watch(panelSiteConfigProvider);
    followRecords();
    updateRows();
}

// Called at the start and after each change of m_recordsPage. The retry captures the page number
// by value, so it asks again for the page it was made for.
void InviteCommissionModel::followRecords() {
    m_records.follow(container(), commissionRecordsPageProvider(m_recordsPage),
                     [this, page = m_recordsPage] { commissionRecordsPageProvider.invalidate(container(), page); });
    // Replaces the subscription to the page shown before.
    m_recordsSubscription = container().listen(commissionRecordsPageProvider(m_recordsPage), [this] { updateRows(); });
}

// Rebuilds both lists from what the providers hold now. Missing data gives empty lists, so the
// records of the previous page do not linger under a new number. The key of a record ends in its
// index: the trade number T1 in the first two rows gives T1#0 and T1#1.
void InviteCommissionModel::updateRows() {
    m_codes.setRows(mapped(shownOverview().codes, [](const InviteCode& code) {
        return InviteCodeRow{.key = code.code, .code = code.code, .createdText = minuteOf(code.createdAt)};
    }));
    const auto page = container().read(commissionRecordsPageProvider(m_recordsPage)).data;
    QList<CommissionRow> rows;
    for (const CommissionRecord& record : page ? page->records : QList<CommissionRecord>()) {
        QString detail = messages::orderAmount() + ": " + amount(record.orderAmount);
        if (record.createdAt) {
            detail += "  ·  " + logTimestampText(*record.createdAt).first(19);
        }
        // A trade number may come twice on one page when an order earned twice.
        rows.append({.key = record.tradeNo + '#' + QString::number(rows.size()),
                     .tradeNo = record.tradeNo,
                     .detail = detail,
                     .commission = amount(record.commission)});
    }
    m_recordRows.setRows(rows);
    emit changed();
}

QString InviteCommissionModel::amount(qint64 cents) const {
    return formatPanelAmount(container(), cents);
}

// Zeros and no codes stand in until the overview has arrived, which also keeps canTransfer() false
// until then.
InviteOverview InviteCommissionModel::shownOverview() const {
    return container().read(inviteOverviewProvider()).data.value_or(InviteOverview());
}

// Stricter than the other reads: a config that is being reloaded or whose last load failed counts
// as absent even if older data is there, so a withdrawal is not offered on outdated terms.
std::optional<CommissionConfig> InviteCommissionModel::loadedConfig() const {
    const auto config = container().read(commissionConfigProvider());
    return config.isLoading || config.error ? std::nullopt : config.data;
}

QString InviteCommissionModel::invitedCount() const {
    return QString::number(shownOverview().invitedCount);
}

QString InviteCommissionModel::commissionRate() const {
    return QString::number(shownOverview().commissionRatePercent) + '%';
}

QString InviteCommissionModel::totalCommission() const {
    return amount(shownOverview().totalCommission);
}

QString InviteCommissionModel::pendingCommission() const {
    return amount(shownOverview().pendingCommissionAmount);
}

QString InviteCommissionModel::accountBalance() const {
    const auto session = container().read(accountSessionProvider).data;
    return amount(session && session->user ? session->user->balance : 0);
}

QString InviteCommissionModel::commissionBalance() const {
    return amount(shownOverview().commissionBalance);
}

// The total comes from the panel as 64 bits and is clamped before the cast: 3,000,000,000 becomes
// 2,147,483,647 and a negative total becomes 0.
int InviteCommissionModel::recordsTotal() const {
    const auto page = container().read(commissionRecordsPageProvider(m_recordsPage)).data;
    return page ? static_cast<int>(std::clamp<qint64>(page->total, 0, std::numeric_limits<int>::max())) : 0;
}

int InviteCommissionModel::pageCount() const {
    const auto page = container().read(commissionRecordsPageProvider(m_recordsPage)).data;
    // While the page loads, its own number serves as the count, so the pager never shows a page
    // beyond the last.
    return page ? commissionPageCount(*page) : m_recordsPage;
}

bool InviteCommissionModel::hasNextPage() const {
    const auto page = container().read(commissionRecordsPageProvider(m_recordsPage)).data;
    return page && hasNextCommissionPage(*page);
}

bool InviteCommissionModel::canTransfer() const {
    // One cent is the smallest amount that can be moved.
    return shownOverview().commissionBalance >= 1;
}

bool InviteCommissionModel::canWithdrawNow() const {
    const auto config = loadedConfig();
    return config && canWithdraw(*config, shownOverview().commissionBalance);
}

// Empty when there is no minimum or the config is not loaded; askAndWithdraw() then has nothing to
// say.
QString InviteCommissionModel::minimumWithdrawal() const {
    const auto config = loadedConfig();
    return config && config->minimumWithdrawalAmount > 0
               ? messages::minimumWithdrawal(amount(config->minimumWithdrawalAmount))
               : QString();
}

bool InviteCommissionModel::isConfigLoading() const {
    return container().read(commissionConfigProvider()).isLoading;
}

// A retry in progress counts as loading, so this and isConfigLoading() are never both true for the
// same state.
bool InviteCommissionModel::hasConfigFailed() const {
    const auto config = container().read(commissionConfigProvider());
    return config.error && !config.isLoading;
}

QStringList InviteCommissionModel::withdrawMethods() const {
    const auto config = loadedConfig();
    return config ? config->withdrawMethods : QStringList();
}

void InviteCommissionModel::createInviteCode() {
    runExclusively(m_isCreatingCode, [this] { return create(); });
}

// The work is handed to the program's container, while the page only waits for it to hold the busy
// flag.
Task<> InviteCommissionModel::create() {
    co_await safeRun(&program(), createAndTell(&program()));
}

void InviteCommissionModel::copyLink(const QString& code) {
    UserInterface& userInterface = container().read(userInterfaceProvider);
    userInterface.copyToClipboard(inviteLinkFor(*container().read(panelSiteConfigProvider), code));
    userInterface.showMessage(messages::copySuccess());
}

// The dialog is started and not waited for. It gets the link ready-made and the model for its
// actions.
void InviteCommissionModel::showQrCode(const QString& code) {
    const QString link = inviteLinkFor(*container().read(panelSiteConfigProvider), code);
    run(showAppDialog(this, {"Panel/invite/InviteQrDialog.qml",
                             {{"code", code}, {"link", link}, {"model", QVariant::fromValue(this)}}}));
}

// Ignores 0, negative numbers and the page already shown. The number has to change before the two
// calls, as both read it; the rows are rebuilt at once because the new page may already be loaded.
void InviteCommissionModel::showPage(int page) {
    if (page >= 1 && page != m_recordsPage) {
        m_recordsPage = page;
        followRecords();
        updateRows();
    }
}

void InviteCommissionModel::retryConfig() {
    commissionConfigProvider.invalidate(container());
}

// The return to the first page lies outside the exclusive part, so it happens even while an
// earlier refresh is still running.
void InviteCommissionModel::refresh() {
    showPage(1);
    runExclusively(m_isRefreshing, [this] { return reload(); });
}

Task<> InviteCommissionModel::reload() {
    co_await container().read(accountSessionNotifierProvider).refreshAccountSession();
}

void InviteCommissionModel::transfer() {
    if (canTransfer()) {
        runExclusively(m_isTransferring, [this] { return askAndTransfer(); });
    }
}

// The dialog runs within the exclusive section, so a second press cannot open another. An invalid
// result, as when it is dismissed, ends here without a transfer.
Task<> InviteCommissionModel::askAndTransfer() {
    const QVariant cents = co_await showAppDialog(
        this, {"Panel/invite/TransferCommissionDialog.qml",
               {{"commissionBalance", commissionBalance()}, {"model", QVariant::fromValue(this)}}});
    if (!cents.isValid()) {
        co_return;
    }
    co_await safeRun(&program(), transferAndTell(&program(), cents.toLongLong()));
}

void InviteCommissionModel::withdraw() {
    runExclusively(m_isWithdrawing, [this] { return askAndWithdraw(); });
}

// Checked on each press, since the config or the balance may have changed since the button was
// drawn. The minimum is told only if there is one to tell.
Task<> InviteCommissionModel::askAndWithdraw() {
    if (!canWithdrawNow()) {
        if (const QString minimum = minimumWithdrawal(); !minimum.isEmpty()) {
            showMessage(minimum);
        }
        co_return;
    }
    const QVariant selection =
        co_await showBottomSheet(this, {"Panel/invite/WithdrawalDialog.qml", {{"methods", withdrawMethods()}}});
    // An invalid result converts to an empty map, so closing the sheet and choosing nothing end
    // the same way.
    const QVariantMap chosen = selection.toMap();
    if (chosen.isEmpty()) {
        co_return;
    }
    co_await safeRun(&program(), requestAndTell(&program(), chosen["account"].toString(), chosen["method"].toString(),
                                                QPointer<QObject>(this)));
}

// Text that is no acceptable amount gives an invalid QVariant, which QML sees as undefined, so the
// dialog can tell it from a number of cents.
QVariant InviteCommissionModel::centsOf(const QString& text) const {
    const auto cents = parseTransferAmount(text);
    return cents ? QVariant(*cents) : QVariant();
}

} // namespace veltora
