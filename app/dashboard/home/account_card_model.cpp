/*
 * Answers the account card's getters straight from the container's providers, so the model stores
 * no copy of the plan, traffic or node. The node shown comes from a derived provider that joins
 * outbound mode, groups, selection and delay. start() decides which provider changes refresh the
 * card, and keeps the frequent traffic samples on a signal of their own. Actions are handed to the
 * setup action, the node selection or the purchase flows.
 */
#include "dashboard/home/account_card_model.h"

#include "base/text.h"
#include "core/config/chain_proxy.h"
#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "panel/plans/plan_purchase.h"
#include "panel/session/account_session.h"
#include "proxies/nodes/node_texts.h"
#include "proxies/proxies_screens.h"
#include "state/actions/setup_action.h"
#include "state/navigation.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/settings.h"

namespace veltora {
namespace {

struct HomeNode {
    QString name;
    int delay = 0;
    bool operator==(const HomeNode&) const = default;
};

// In global mode the group named GLOBAL decides, otherwise the one that findChainProxyGroup picks.
// Without a group or a selected name the result is an empty name with delay 0. A node whose delay
// is unknown keeps its name and also gets 0.
HomeNode homeNode(Ref& ref) {
    const QList<Group> groups = ref.watch(currentGroupsStateProvider);
    // Only the mode is selected from the configuration, so a change to its other settings does not
    // by itself recompute the node.
    const auto group = ref.watch(patchClashConfigProvider, &PatchClashConfig::mode) == Mode::global
                           ? findBy(groups, &Group::name, "GLOBAL")
                           : findChainProxyGroup(groups, std::nullopt);
    const auto name = group ? ref.watch(selectedProxyNameProvider(group->name)) : std::nullopt;
    // The delay is looked up by name and by the group's own test URL.
    return name ? HomeNode{*name, ref.watch(delayProvider(*name, group->testUrl)).value_or(0)} : HomeNode();
}

const Derived<HomeNode> homeNodeProvider{"homeNodeProvider", homeNode};

// Without a subscription the getters work on a default one, so they need no empty case of their
// own.
PanelSubscription subscriptionIn(Container& container) {
    return container.read(panelSubscriptionProvider).value_or(PanelSubscription());
}

} // namespace

QString AccountCardModel::expiryDate() const {
    const auto expiry = subscriptionIn(container()).expiredAt;
    return expiry ? dateTextOf(*expiry) : QString();
}

QString AccountCardModel::usage() const {
    const PanelSubscription subscription = subscriptionIn(container());
    return formatTrafficAmount(subscription.usedBytes()) + " / " +
           formatTrafficAmount(static_cast<double>(subscription.transferEnable));
}

double AccountCardModel::usedRatio() const {
    return subscriptionIn(container()).usedTrafficRatio();
}

QString AccountCardModel::speed() const {
    const QList<Traffic> samples = container().read(trafficsProvider).items();
    // Before the first sample this is the text of a default Traffic.
    return speedText(samples.isEmpty() ? Traffic() : samples.last());
}

QString AccountCardModel::sessionTraffic() const {
    return trafficShowText(trafficShowOf(static_cast<double>(container().read(totalTrafficProvider).total())));
}

QString AccountCardModel::nodeLine() const {
    const QString name = container().read(homeNodeProvider).name;
    const bool isChained = isChainProxyActive(container().read(networkSettingProvider).chainProxy);
    return name.isEmpty() ? messages::noAvailableNodes() : chainTextWithExit(isChained, name);
}

int AccountCardModel::nodeLatency() const {
    const int delay = container().read(homeNodeProvider).delay;
    // Zero and negative delays both come out as 0: a delay of -1 gives 0, while a positive one
    // goes through displayMs.
    return delay > 0 ? displayMs(delay) : 0;
}

bool AccountCardModel::isGlobal() const {
    return container().read(patchClashConfigProvider).mode == Mode::global;
}

void AccountCardModel::setGlobal(bool isGlobal) {
    container().read(setupActionProvider).changeOutboundMode(isGlobal ? Mode::global : Mode::rule);
}

bool AccountCardModel::isSignedIn() const {
    // A session that has no data yet counts as signed out.
    const auto session = container().read(accountSessionProvider).data;
    return session && session->loggedIn;
}

bool AccountCardModel::offersTrafficReset() const {
    return trafficResetOffer(container().read(accountSessionProvider).data.value_or(AccountSession())).has_value();
}

void AccountCardModel::selectNode() {
    run(openNodeSelection(this));
}

void AccountCardModel::runPanelAction() {
    // Signed out, the press only changes the page, and m_isRenewing is left alone.
    if (!isSignedIn()) {
        openPlansPage();
        return;
    }
    // The callback lets the renewal lead to the plans page itself.
    runExclusively(m_isRenewing, [this] { return openRenewal(this, [this] { openPlansPage(); }); });
}

void AccountCardModel::resetTraffic() {
    run(buyTrafficReset(this));
}

void AccountCardModel::openPlansPage() {
    container().set(currentPageLabelProvider, PageLabel::plans);
}

void AccountCardModel::start() {
    watch(accountSessionProvider);
    watch(homeNodeProvider);
    watch(networkSettingProvider);
    watch(patchClashConfigProvider);
    // Several getters return translated text, which has to be read again in the new language
    // although no provider changed.
    keep(onMessageLocaleChanged([this] { emit changed(); }));
    // Samples emit trafficChanged instead of changed, so that only the speed and session texts are
    // read again for them.
    listen(trafficsProvider, [this] { emit trafficChanged(); });
    listen(totalTrafficProvider, [this] { emit trafficChanged(); });
}

} // namespace veltora
