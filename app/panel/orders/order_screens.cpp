#include "panel/orders/order_screens.h"

#include "panel/data/panel_providers.h"
#include "state/safe_run.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigation.h"

#include <QUrl>

namespace veltora {

Task<> openOrderPayment(const QObject* context, PanelOrder order, PriceQuote quote, QString planName) {
    co_await pushPage(context, {"Panel/orders/OrderPaymentPage.qml",
                                {{"order", QVariant::fromValue(order)},
                                 {"quote", QVariant::fromValue(quote)},
                                 {"planName", planName}}});
}

Task<> openOrders(const QObject* context) {
    co_await pushPage(context, {"Panel/orders/OrdersPage.qml"});
}

Task<> refreshAfterPayment(const QObject* context) {
    Container& container = KitEngine::of(context).container();
    try {
        co_await container.read(accountSessionNotifierProvider).refreshAccountSession();
    } catch (const std::exception& error) {
        reportFailure(container, error);
    }
    panelOrdersProvider.invalidate(container);
}

QString resolvePaymentIconUrl(const PanelSiteConfig& site, const QString& icon) {
    const QString text = icon.trimmed();
    if (text.isEmpty() || text.startsWith("data:")) {
        return text;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        return {};
    }
    if (!url.scheme().isEmpty()) {
        return url.scheme() == "http" || url.scheme() == "https" ? text : QString();
    }
    const QUrl base(site.panelWebUrl.isEmpty() ? site.apiBaseUrl : site.panelWebUrl, QUrl::StrictMode);
    return base.isValid() && !base.scheme().isEmpty() ? base.resolved(url).toString() : QString();
}

} // namespace veltora
