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

/// Always ends with a result under the name and URL asked for, since a node without one would show as running for ever.
Task<Delay> measure(Container* container, Delay test) {
    try {
        const Delay reply = co_await container->read(coreControllerProvider).testProxyDelay(test.url, test.name);
        test.value = reply.value > running ? reply.value : failed;
    } catch (const std::exception& error) {
        writeLog("Unreadable latency", error);
        test.value = failed;
    }
    co_return test;
}

Task<> measureInto(Container* container, std::shared_ptr<QList<Delay>> results, Delay test) {
    results->append(co_await measure(container, std::move(test)));
}

/// What the workers of one run share. The next item is taken without an await in between, so no two take the same.
struct Pool {
    QList<Delay> items;
    qsizetype next = 0;
    std::function<Task<>(Delay)> task;
    std::function<void()> afterEach;
};

Task<> workThrough(std::shared_ptr<Pool> pool) {
    while (pool->next < pool->items.size()) {
        co_await pool->task(pool->items.at(pool->next++));
        pool->afterEach();
    }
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

Task<> runDelayTests(QList<Delay> items, int maxConcurrency, std::function<Task<>(Delay)> task,
                     std::function<void()> afterEach) {
    if (maxConcurrency < 1) {
        throw std::invalid_argument(
            QString("Invalid argument (maxConcurrency): must be positive: %1").arg(maxConcurrency).toStdString());
    }
    const auto workerCount = std::min<qsizetype>(maxConcurrency, items.size());
    const auto pool = std::make_shared<Pool>(Pool{.items = std::move(items), .task = task, .afterEach = afterEach});
    std::vector<Task<>> workers;
    std::generate_n(std::back_inserter(workers), workerCount, [&] { return workThrough(pool); });
    co_await whenAll(std::move(workers));
}

Task<> testGroupDelay(Container* container) {
    const QList<Group> groups = container->read(currentGroupsStateProvider);
    if (groups.isEmpty()) {
        co_return;
    }
    const QList<Delay> tests = testsOf(*container, groups.first());
    // Behind a chain every test goes through the one exit, so they run one at a time and each result shows at once.
    const bool isChained = isChainProxyActive(container->read(networkSettingProvider).chainProxy);
    const int concurrency = isChained ? 1 : 16;
    // Results are published in batches, so that hundreds of nodes redraw a screen only a few times. Each publication
    // copies the results of every node, so a huge group is published in a fixed number of batches instead.
    const qsizetype batchSize = concurrency == 1 ? 1 : std::max<qsizetype>(64, tests.size() / 16);
    mergeDelays(*container, tests);
    const auto unpublished = std::make_shared<QList<Delay>>();
    co_await runDelayTests(tests, concurrency, std::bind_front(measureInto, container, unpublished),
                           [container, unpublished, batchSize] {
                               if (unpublished->size() >= batchSize) {
                                   mergeDelays(*container, std::exchange(*unpublished, {}));
                               }
                           });
    mergeDelays(*container, *unpublished);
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

void mergeCoreDelays(Container& container, const QList<Delay>& delays) {
    // A listening core tells of each of our results too, and of those of its own checks. Every publication copies the
    // results of all the nodes, so taking each on its own would cost a copy of a hundred thousand of them per node.
    const DelayMap& known = container.read(delayDataSourceProvider);
    const QList<Delay> news =
        filtered(delays, [&](const Delay& delay) { return known.value(delay.url).value(delay.name) != running; });
    mergeDelays(container, news);
}

} // namespace veltora
