/*
 * Fetches the account's data from the panel and binds each kind of it to a provider. A fetch
 * function sends its request through the client and hands the JSON to a reader that makes records
 * of it. The constants at the end wrap these functions in PanelData, which stores results under
 * the account key and any arguments, and runs the function again after an invalidation. Simple
 * lists share one helper, while paged replies are fetched whole because they carry more than the
 * items.
 */
#include "panel/data/panel_providers.h"

#include "panel/client/panel_json.h"
#include "panel/site/site_bootstrap.h"

namespace veltora {
namespace {

// The panel's address is part of the key, so the same email on two panels makes two accounts with
// separate data. Both the session and the site are watched, so a change of either gives a new key.
QString accountKey(Ref& ref) {
    const auto session = ref.watch(accountSessionProvider).data;
    return session && session->user ? ref.watch(panelSiteConfigProvider)->apiBaseUrl + ' ' + session->user->email
                                    : QString();
}

// `path` is taken by value because callers return this task without awaiting it: a reference to
// the string made from their literal would dangle once they return.
template <class T>
Task<QList<T>> fetchList(XboardClient* client, QString path, T (*read)(const json::value&)) {
    const json::value data = co_await client->fetch(path);
    co_return mapped(shownItemsOf(data), read);
}

Task<json::value> fetchPage(XboardClient* client, const QString& path, const XboardRequest::Query& query) {
    return client->xboardRequest({.path = path, .authenticated = true, .unwrap = false, .query = query});
}

// The language comes from a default PanelSiteConfig and not from the site's provider, so it does
// not depend on the loaded site. The query is a copy, to which the language is added.
Task<json::value> fetchKnowledge(XboardClient* client, XboardRequest::Query query) {
    query.append({"language", PanelSiteConfig().locale});
    return client->fetch("/api/v1/user/knowledge/fetch", query);
}

Task<QList<PanelOrder>> fetchOrders(XboardClient* client) {
    return fetchList(client, "/api/v1/user/order/fetch", readPanelOrder);
}

Task<QList<PaymentMethod>> fetchPaymentMethods(XboardClient* client) {
    return fetchList(client, "/api/v1/user/order/getPaymentMethod", readPaymentMethod);
}

Task<InviteOverview> fetchInviteOverview(XboardClient* client) {
    co_return readInviteOverview(co_await client->fetch("/api/v1/user/invite/fetch"));
}

Task<CommissionPage> fetchCommissionPage(XboardClient* client, int page) {
    // Pages count from 1. The corrected number goes to the reader as well, so that the record
    // names the page that was really asked for.
    page = std::max(1, page);
    const XboardRequest::Query query{{"current", QString::number(page)},
                                     {"page_size", QString::number(CommissionPage::pageSize)}};
    co_return readCommissionPage(co_await fetchPage(client, "/api/v1/user/invite/details", query), page);
}

Task<CommissionConfig> fetchCommissionConfig(XboardClient* client) {
    co_return readCommissionConfig(co_await client->fetch("/api/v1/user/comm/config"));
}

Task<QList<SupportTicket>> fetchTickets(XboardClient* client) {
    return fetchList(client, "/api/v1/user/ticket/fetch", readSupportTicket);
}

Task<SupportTicket> fetchTicket(XboardClient* client, qint64 id) {
    // The path is the one of the ticket list; the id is what makes the panel answer with a single
    // ticket.
    co_return readSupportTicket(co_await client->fetch("/api/v1/user/ticket/fetch", {{"id", QString::number(id)}}));
}

Task<QList<KnowledgeArticle>> fetchArticles(XboardClient* client) {
    co_return readKnowledgeArticles(co_await fetchKnowledge(client, {}));
}

Task<KnowledgeArticle> fetchArticle(XboardClient* client, qint64 id) {
    co_return readKnowledgeArticle(co_await fetchKnowledge(client, {{"id", QString::number(id)}}), {});
}

Task<QList<TrafficLogEntry>> fetchTrafficLog(XboardClient* client) {
    return fetchList(client, "/api/v1/user/stat/getTrafficLog", readTrafficLogEntry);
}

// Pages are joined until one is empty, the total or the shown limit is reached, or 50 have been
// read. With a total of 12 and pages of 5, the list grows to 5, 10 and 12, and the loop ends after
// the third page. The page cap ends the loop even if the total is never reached.
Task<QList<PanelNotice>> fetchAllNotices(XboardClient* client) {
    constexpr int lastPage = 50;
    QList<PanelNotice> notices;
    for (int page = 1; page <= lastPage; ++page) {
        const json::value body =
            co_await fetchPage(client, "/api/v1/user/notice/fetch", {{"current", QString::number(page)}});
        const json::value& items = member(body, "data");
        // Only the room that is left is passed on, so the joined list stays within the same limit
        // as a single one.
        notices += mapped(shownItemsOf(items, shownItemLimit - notices.size()), readPanelNotice);
        if (asJsonList(items).empty() ||
            notices.size() >= std::min(parseFlexibleInt(member(body, "total")), shownItemLimit)) {
            break;
        }
    }
    co_return notices;
}

} // namespace

const Derived<QString> accountKeyProvider{"accountKeyProvider", accountKey};

// Without a third argument a signed-out user gets a default value, here an empty list, and no
// error.
const PanelData<QList<PanelOrder>> panelOrdersProvider{"panelOrdersProvider", fetchOrders};
const PanelData<QList<PaymentMethod>> paymentMethodsProvider{"paymentMethodsProvider", fetchPaymentMethods};
const PanelData<InviteOverview> inviteOverviewProvider{"inviteOverviewProvider", fetchInviteOverview};
// The page is part of the key, so each page is kept and invalidated separately.
const PanelData<CommissionPage, int> commissionRecordsPageProvider{"commissionRecordsPageProvider",
                                                                   fetchCommissionPage};
const PanelData<CommissionConfig> commissionConfigProvider{"commissionConfigProvider", fetchCommissionConfig};
const PanelData<QList<SupportTicket>> supportTicketsProvider{"supportTicketsProvider", fetchTickets};
// With std::nullopt a signed-out user gets a 401 error, because an empty ticket would look like a
// real one; the single article below does the same.
const PanelData<SupportTicket, qint64> supportTicketProvider{"supportTicketProvider", fetchTicket, std::nullopt};
const PanelData<QList<KnowledgeArticle>> knowledgeArticlesProvider{"knowledgeArticlesProvider", fetchArticles};
const PanelData<KnowledgeArticle, qint64> knowledgeArticleProvider{"knowledgeArticleProvider", fetchArticle,
                                                                   std::nullopt};
const PanelData<QList<TrafficLogEntry>> trafficLogProvider{"trafficLogProvider", fetchTrafficLog};
const PanelData<QList<PanelNotice>> panelNoticesProvider{"panelNoticesProvider", fetchAllNotices};

} // namespace veltora
