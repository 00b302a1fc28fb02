#include "state/proxies/delay_tests.h"

#include "base/async.h"
#include "base/log.h"
#include "base/text.h"
#include "core/config/chain_proxy.h"
#include "core/core_controller.h"
#include "state/proxies/groups.h"
#include "state/proxies/proxies_view.h"
#include "state/services.h"
#include "state/settings.h"

namespace veltora {
namespace {

constexpr int running = 0;
constexpr int failed = -1;

/// What the workers of one group test share.
struct DelayRun {
    QList<Delay> waiting;
    QList<Delay> unpublished;
    /// Results are published in batches, so that hundreds of nodes redraw a screen only a few times.
    qsizetype batchSize = 1;
};

/// Always ends with a result under the name and URL asked for, since a node without one would show as running for ever.
Task<Delay> measure(Container* container, Delay test) {
    try {
        const Delay reply = co_await container->read(coreControllerProvider).testProxyDelay(test.url, test.name);
        test.value = reply.value > running ? reply.value : failed;
    } catch (const std::exception& error) {
        writeLog("Unreadable latency: " + errorText(error), LogLevel::warning);
        test.value = failed;
    }
    co_return test;
}

Task<> workThrough(Container* container, std::shared_ptr<DelayRun> run) {
    while (!run->waiting.isEmpty()) {
        const Delay result = co_await measure(container, run->waiting.takeFirst());
        run->unpublished.append(result);
        if (run->unpublished.size() >= run->batchSize) {
            mergeDelays(*container, std::exchange(run->unpublished, {}));
        }
    }
}

Task<> runDelayTests(Container* container, QList<Delay> tests) {
    const bool isChained = isChainProxyActive(container->read(networkSettingProvider).chainProxy);
    const auto run = std::make_shared<DelayRun>(DelayRun{.waiting = tests, .batchSize = isChained ? 1 : 64});
    std::vector<Task<>> workers;
    std::generate_n(std::back_inserter(workers), isChained ? 1 : 16, [&] { return workThrough(container, run); });
    co_await whenAll(std::move(workers));
    mergeDelays(*container, run->unpublished);
}

/// One running test for each distinct node that the members lead to.
QList<Delay> testsOf(Container& container, const Group& group) {
    const QList<Group> groups = container.read(groupsProvider);
    const SelectedMap choices = container.read(selectedMapProvider);
    const QString url = container.read(realTestUrlProvider(group.testUrl));
    QStringList names = mapped(
        group.all, [&](const Proxy& member) { return resolveSelectedProxy(member.name, groups, choices).proxyName; });
    names.removeAll(QString());
    names.removeDuplicates();
    return mapped(names, [&](const QString& name) { return Delay{.name = name, .url = url, .value = running}; });
}

} // namespace

Task<> testGroupDelay(Container* container) {
    const QList<Group> groups = container->read(currentGroupsStateProvider);
    if (groups.isEmpty()) {
        co_return;
    }
    const QList<Delay> tests = testsOf(*container, groups.first());
    mergeDelays(*container, tests);
    co_await runDelayTests(container, tests);
    incrementCounter(*container, sortNumProvider);
}

Task<> testNodeDelay(Container* container, QString name, std::optional<QString> groupTestUrl) {
    const SelectedProxyState node = container->read(realSelectedProxyStateProvider(name));
    if (node.proxyName.isEmpty()) {
        co_return;
    }
    const QString url = firstNonBlank(node.testUrl, {container->read(realTestUrlProvider(groupTestUrl))});
    const Delay test{.name = node.proxyName, .url = url, .value = running};
    mergeDelays(*container, {test});
    const Delay result = co_await measure(container, test);
    mergeDelays(*container, {result});
}

} // namespace veltora
