// What the invitation page asks of the panel: a new code, a transfer of commission, a payout, and the links and pages
// that it works out for itself.
#pragma once

#include "base/provider/container.h"
#include "panel/data/panel_records.h"
#include "panel/site/site_config.h"

namespace veltora {

/// Then lists the codes again.
Task<> generateInviteCode(Container* container);

/// Moves commission, in cents, into the account balance. The transfer has happened once this returns; the session
/// and the overview are refreshed after it, and only their failure comes out of `refresh`.
Task<> transferCommissionToBalance(Container* container, qint64 amount);
Task<> refreshAfterTransfer(Container* container);

/// The panel files the payout as a support ticket.
Task<> requestCommissionWithdrawal(Container* container, QString account, QString method);

/// The registration link that carries an invitation code.
QString inviteLinkFor(const PanelSiteConfig& config, const QString& code);

/// The number of pages of commission records that the page tells of, and whether another follows it.
int commissionPageCount(const CommissionPage& page);
bool hasNextCommissionPage(const CommissionPage& page);

/// Cents from what the user typed as an amount: none unless it is a positive decimal number of at least one cent.
std::optional<qint64> parseTransferAmount(const QString& text);

/// Whether a payout may be asked for, by the panel's rules and the least amount.
bool canWithdraw(const CommissionConfig& config, qint64 commissionBalance);

} // namespace veltora
