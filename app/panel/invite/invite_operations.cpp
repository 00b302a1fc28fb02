#include "panel/invite/invite_operations.h"

#include "base/record_json.h"
#include "panel/data/panel_providers.h"
#include "panel/session/account_session.h"

#include <QRegularExpression>
#include <QUrl>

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
    const QString whole = match.captured(1);
    const QString fraction = match.captured(2) + "000";
    // Far below what 64 bits of cents hold, and far above any balance.
    constexpr int mostWholeDigits = 13;
    if (!match.hasMatch() || (whole.isEmpty() && match.captured(2).isEmpty()) || whole.size() > mostWholeDigits) {
        return std::nullopt;
    }
    const qint64 cents = whole.toLongLong() * 100 + fraction.first(2).toLongLong() + (fraction[2] >= '5' ? 1 : 0);
    return cents >= 1 ? std::optional(cents) : std::nullopt;
}

bool canWithdraw(const CommissionConfig& config, qint64 commissionBalance) {
    return config.withdrawEnabled && commissionBalance >= 1 && commissionBalance >= config.minimumWithdrawalAmount;
}

} // namespace veltora
