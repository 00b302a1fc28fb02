// What the account's screens list.
#pragma once

#include "panel/data/panel_data.h"
#include "panel/data/panel_records.h"

namespace veltora {

extern const PanelData<QList<PanelOrder>> panelOrdersProvider;
extern const PanelData<QList<PaymentMethod>> paymentMethodsProvider;
extern const PanelData<InviteOverview> inviteOverviewProvider;
/// By the number of the page, from 1.
extern const PanelData<CommissionPage, int> commissionRecordsPageProvider;
extern const PanelData<CommissionConfig> commissionConfigProvider;
extern const PanelData<QList<SupportTicket>> supportTicketsProvider;
/// By id, with its messages.
extern const PanelData<SupportTicket, qint64> supportTicketProvider;
extern const PanelData<QList<KnowledgeArticle>> knowledgeArticlesProvider;
extern const PanelData<KnowledgeArticle, qint64> knowledgeArticleProvider;
extern const PanelData<QList<TrafficLogEntry>> trafficLogProvider;
extern const PanelData<QList<PanelNotice>> panelNoticesProvider;

} // namespace veltora
