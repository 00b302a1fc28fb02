#include "panel/invite/invite_operations.h"

#include "base/record_json.h"
#include "panel/data/panel_providers.h"
#include "panel/session/account_session.h"

#include <QRegularExpression>
#include <QUrl>
#include <QtNumeric>

namespace veltora {
namespace {

XboardClient* clientOf(Container* container) {
    return container->read(xboardClientProvider);
}

} // namespace

Task<> generateInviteCode(Container* container) {
    co_await clientOf(container)->fetch("/api/v1/user/invite/save");
    inviteOverviewProvider.invalidate(*container);
}

Task<> transferCommissionToBalance(Container* container, qint64 amount) {
    co_await clientOf(container)->xboardRequest({.method = "POST",
                                                 .path = "/api/v1/user/transfer",
                                                 .authenticated = true,
                                                 .data = json::object{{"transfer_amount", amount}}});
}

Task<> refreshAfterTransfer(Container* container) {
    co_await container->read(accountSessionNotifierProvider).refreshAccountSession();
    inviteOverviewProvider.invalidate(*container);
}

Task<> requestCommissionWithdrawal(Container* container, QString account, QString method) {
    co_await clientOf(container)->xboardRequest(
        {.method = "POST",
         .path = "/api/v1/user/ticket/withdraw",
         .authenticated = true,
         .data = json::object{{"withdraw_method", toJson(method)}, {"withdraw_account", toJson(account)}}});
    supportTicketsProvider.invalidate(*container);
}

QString inviteLinkFor(const PanelSiteConfig& config, const QString& code) {
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(code, " "));
    encoded.replace(' ', '+');
    if (!config.inviteLink.isEmpty()) {
        return config.inviteLink + encoded;
    }
    const QString base = !config.panelWebUrl.isEmpty() ? config.panelWebUrl : config.apiBaseUrl;
    return base.isEmpty() ? QString() : base + "/#/register?code=" + encoded;
}

int commissionPageCount(const CommissionPage& page) {
    if (page.total > 0) {
        return static_cast<int>((page.total + CommissionPage::pageSize - 1) / CommissionPage::pageSize);
    }
    return hasNextCommissionPage(page) ? page.page + 1 : page.page;
}

bool hasNextCommissionPage(const CommissionPage& page) {
    if (page.total > 0) {
        return page.page < commissionPageCount(page);
    }
    return page.records.size() >= CommissionPage::pageSize;
}

std::optional<qint64> parseTransferAmount(const QString& text) {
    // Worked out on the digits, so that 12.345 is 1235 cents and not the 1234 of its binary neighbour.
    static const QRegularExpression decimal(R"(\A([0-9]*)(?:\.([0-9]*))?\z)");
    const auto match = decimal.match(text.trimmed());
    if (!match.hasMatch() || (match.capturedLength(1) == 0 && match.capturedLength(2) == 0)) {
        return std::nullopt;
    }
    qint64 cents = 0;
    for (const QChar digit : match.captured(1)) {
        if (qMulOverflow(cents, qint64(10), &cents) || qAddOverflow(cents, qint64(digit.digitValue()), &cents)) {
            return std::nullopt;
        }
    }
    const QString fraction = match.captured(2) + "000";
    const qint64 ofFraction = fraction.first(2).toLongLong() + (fraction[2] >= '5' ? 1 : 0);
    if (qMulOverflow(cents, qint64(100), &cents) || qAddOverflow(cents, ofFraction, &cents)) {
        return std::nullopt;
    }
    return cents >= 1 ? std::optional(cents) : std::nullopt;
}

bool canWithdraw(const CommissionConfig& config, qint64 commissionBalance) {
    return config.withdrawEnabled && commissionBalance >= 1 && commissionBalance >= config.minimumWithdrawalAmount;
}

} // namespace veltora
