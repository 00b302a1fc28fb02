/*
 * Checks the dashboard's cards, from the arithmetic of the charts to the settings and readings
 * behind the controls. The chart and flag tests call plain functions. The others show cards from a
 * snippet of QML, click them by their labels and compare the providers before and after, or set a
 * provider and look at the screen. The memory tests use a scripted core, whose replies and request
 * counts show when a card asks and what it makes of the answer.
 */
#include "core/core_controller.h"
#include "dashboard/cards/charts.h"
#include "dashboard/cards/memory_info_model.h"
#include "dashboard/cards/network_detection_model.h"
#include "dashboard/watch_test.h"
#include "l10n/messages.h"
#include "state/network_state.h"
#include "state/profiles/profiles.h"
#include "state/services.h"
#include "state/settings.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <atomic>
#include <numbers>

namespace veltora::test {
namespace {

TEST(Charts, PointsAreScaledToTheLargestInViewAndZerosLieOnTheBaseline) {
    EXPECT_TRUE(normalizeChartPoints({}).isEmpty());
    // One point makes no line, so it yields nothing, just as an empty list does.
    EXPECT_TRUE(normalizeChartPoints({{0, 5}}).isEmpty());
    // With a largest value of 0 there is nothing to divide by; the points stay at height 0.
    EXPECT_EQ(normalizeChartPoints({{0, 0}, {1, 0}}), (QList<QPointF>{{0, 0}, {1, 0}}));
    // Positions are scaled to the span, 0 to 4, and heights to the largest value: 250 of 1000
    // gives 0.25.
    EXPECT_EQ(normalizeChartPoints({{0, 0}, {1, 0}, {2, 1000}, {3, 0}, {4, 250}}),
              (QList<QPointF>{{0, 0}, {0.25, 0}, {0.5, 1}, {0.75, 0}, {1, 0.25}}));
}

TEST(Charts, TheRingEasesOnALogarithmicScaleAndKeepsAGapForTheSmallSlice) {
    // A drawn value is one more than the value it stands for: 1 becomes 2, and 0 becomes 1 further
    // down.
    EXPECT_EQ(donutDrawnValues({1, 1}, {1, 1}, 1), (QList<double>{2, 2}));
    // The earlier list may be shorter than the new one; the result still has a value for each new
    // slice.
    EXPECT_EQ(donutDrawnValues({1}, {1, 1}, 0.5), (QList<double>{1, 1}));
    // From 10 to 1000 bytes, half way is 100: one order of magnitude of two.
    EXPECT_DOUBLE_EQ(donutDrawnValues({10}, {1000}, 0.5)[0], 101);
    EXPECT_EQ(donutDrawnValues({0}, {0}, 1), (QList<double>{1}));

    const QList<DonutArc> arcs = donutArcs(donutDrawnValues({}, {1e9 + 1, 1e6 + 1}, 1), 100, 10);
    ASSERT_EQ(arcs.size(), 2);
    // The gap follows from the last two arguments, 10 / 100 = 0.1, and comes to about 0.24
    // radians.
    const double gap = 2 * std::asin(0.1) * 1.2;
    // A thousandth of the ring is about 0.006 radians, far less than a gap, yet the slice must
    // keep a visible length.
    EXPECT_GT(arcs[1].sweepRadians, 0);
    EXPECT_NEAR(arcs[1].startRadians - (arcs[0].startRadians + arcs[0].sweepRadians), gap, 1e-9);
    // Two slices have two gaps, one of them across the start of the ring; together they fill the
    // full circle.
    EXPECT_NEAR(arcs[0].sweepRadians + arcs[1].sweepRadians + 2 * gap, 2 * std::numbers::pi, 1e-9);
    // A value of 0 gets no arc, and if none is left the ring is empty.
    EXPECT_EQ(donutArcs({0, 5}, 100, 10).size(), 1);
    EXPECT_TRUE(donutArcs({0, 0}, 100, 10).isEmpty());
}

TEST(NetworkDetection, ACountryOfTwoLettersBecomesItsFlag) {
    // A flag is a pair of regional indicators, counted from U+1F1E6 for A: U is 20 further,
    // U+1F1FA. Case does not matter, and a text of another length comes back unchanged.
    EXPECT_EQ(countryFlagText("us"), "🇺🇸");
    EXPECT_EQ(countryFlagText("JP"), "🇯🇵");
    EXPECT_EQ(countryFlagText(""), "");
    EXPECT_EQ(countryFlagText("usa"), "usa");
}

class Cards : public WatchTest {
protected:
    void SetUp() override { create(); }
};

TEST_F(Cards, TheSwitchesStoreOnlyTheirSettingAndTheModeCardChangesTheMode) {
    // A device name set beforehand shows whether the switch changes one field or writes a whole
    // new Tun; the comparison below would miss the name.
    container().update(patchClashConfigProvider, [](PatchClashConfig& settings) { settings.tun.device = "utun9"; });
    const Tun before = container().read(patchClashConfigProvider).tun;
    show(R"(Column {
        SettingSwitchCard { setting: SettingSwitchModel.Tun }
        SettingSwitchCard { setting: SettingSwitchModel.SystemProxy }
    })");
    screen->click(messages::tun());
    Tun after = before;
    after.enable = !before.enable;
    EXPECT_EQ(container().read(patchClashConfigProvider).tun, after);
    const bool systemProxy = container().read(networkSettingProvider).systemProxy;
    screen->click(messages::systemProxy());
    EXPECT_EQ(container().read(networkSettingProvider).systemProxy, !systemProxy);

    // The card opens the rest of its settings in a sheet.
    screen->clickAt(screen->get(messages::tun()).mapToScene({-40, 0}).toPoint() + QPoint(0, 10));
    ASSERT_TRUE(screen->shows(messages::stackMode()));
    screen->click(messages::autoSetSystemDns());
    EXPECT_FALSE(read(networkSettingProvider).autoSetSystemDns);
    screen->click(messages::stackMode());
    screen->click("gvisor");
    EXPECT_EQ(read(patchClashConfigProvider).tun.stack, TunStack::gvisor);
    screen->press(Qt::Key_Escape);

    // The VPN card's sheet holds the network page's VPN rows, which change the VPN's settings only.
    show("SettingSwitchCard { setting: SettingSwitchModel.Vpn }");
    // Both settings have a systemProxy of their own under the same label. Comparing the complete
    // values shows that the VPN sheet changed the VPN's and left the network's alone.
    const NetworkProps network = read(networkSettingProvider);
    const VpnProps vpn = read(vpnSettingProvider);
    screen->clickAt(screen->get("VPN").mapToScene({-40, 0}).toPoint() + QPoint(0, 10));
    ASSERT_TRUE(screen->shows(messages::systemProxy()));
    EXPECT_EQ(screen->get("VPN").property("subtitle"), messages::vpnEnableDesc());
    screen->click(messages::systemProxy());
    screen->click("VPN");
    VpnProps flipped = vpn;
    flipped.enable = !vpn.enable;
    flipped.systemProxy = !vpn.systemProxy;
    EXPECT_EQ(read(vpnSettingProvider), flipped);
    EXPECT_EQ(read(networkSettingProvider), network);
    screen->press(Qt::Key_Escape);

    show("OutboundModeCard {}");
    screen->click(messages::direct());
    EXPECT_EQ(container().read(patchClashConfigProvider).mode, Mode::direct);
}

TEST_F(Cards, GlobalChosenAgainInEitherModeCardMakesItsGroupTheCurrentOneAgain) {
    await(saveProfile(container(), {.id = 7, .label = "Work", .currentGroupName = "Video"}));
    container().set(currentProfileIdProvider, 7);
    container().update(patchClashConfigProvider, [](PatchClashConfig& settings) { settings.mode = Mode::global; });
    const auto currentGroup = [this] { return read(currentProfileProvider).value().currentGroupName; };
    for (const char* card : {"OutboundModeCard {}", "OutboundModeV2Card {}"}) {
        SCOPED_TRACE(card);
        // The card before has left GLOBAL or Video behind, so each round puts the group back and
        // waits until the stored profile says so.
        editCurrentProfile(container(), [](Profile& profile) { profile.currentGroupName = "Video"; });
        ASSERT_TRUE(waitUntil([&] { return currentGroup() == "Video"; }));
        show(card);
        // The mode is global already, so no change of mode can move the group; the click itself
        // has to.
        screen->click("Global");
        EXPECT_TRUE(waitUntil([&] { return currentGroup() == "GLOBAL"; }));
        EXPECT_EQ(read(patchClashConfigProvider).mode, Mode::global);

        // The other modes chosen again change nothing.
        container().update(patchClashConfigProvider, [](PatchClashConfig& settings) { settings.mode = Mode::rule; });
        editCurrentProfile(container(), [](Profile& profile) { profile.currentGroupName = "Video"; });
        ASSERT_TRUE(waitUntil([&] { return currentGroup() == "Video"; }));
        screen->click("Rule");
        // Nothing is expected to happen, so there is nothing to wait for; handling the pending
        // events gives a wrong change its chance.
        processPendingEvents();
        EXPECT_EQ(currentGroup(), "Video");
        EXPECT_EQ(read(patchClashConfigProvider).mode, Mode::rule);
        // The next card has to start in global mode again.
        container().update(patchClashConfigProvider, [](PatchClashConfig& settings) { settings.mode = Mode::global; });
    }
}

TEST_F(Cards, EachMemoryReadingWaitsForAFrame) {
    show("MemoryInfoCard {}");
    ASSERT_TRUE(waitUntil([&] { return read(memoryUsageProvider) > 0; }));
    // The software renderer draws on this thread, a threaded one elsewhere.
    std::atomic<int> frames = 0;
    // Without a context object the function runs on the thread that emits the signal, which is why
    // the counter is atomic.
    const QMetaObject::Connection counting =
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    QList<int> framesAtReading;
    const Subscription readings = container().listen(memoryUsageProvider, [&] { framesAtReading << frames; });
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Setting 0 notifies the listener too, so its entry is cleared before the clock brings on
        // the real reading.
        container().set(memoryUsageProvider, 0);
        framesAtReading.clear();
        frames = 0;
        clock.advance(memoryRefreshPeriod);
        ASSERT_TRUE(waitUntil([&] { return !framesAtReading.isEmpty(); }));
        // The counter started at 0, so a reading with no frame before it would record 0 here.
        EXPECT_GT(framesAtReading[0], 0);
        EXPECT_GT(read(memoryUsageProvider), 0);
    }
    // The window outlives this function, and a later frame would otherwise write to a counter that
    // is gone.
    QObject::disconnect(counting);
}

TEST_F(Cards, TheAddressCardsShowLoadingNoNetworkTimeoutOrTheAddress) {
    show("Column { IntranetIpCard {} NetworkDetectionCard {} }");
    // No value means that the address is still being looked up, while the empty text set below
    // means that there is no network.
    container().set(localIpProvider, std::nullopt);
    container().set(networkDetectionProvider, {.isLoading = true});
    screen->settle();
    EXPECT_TRUE(screen->shows(toolkitMessages::loading()));
    container().set(localIpProvider, QString());
    // Finished without an address is what the card shows as a timeout.
    container().set(networkDetectionProvider, {.isLoading = false});
    screen->settle();
    EXPECT_TRUE(screen->shows(messages::noNetwork()));
    EXPECT_TRUE(screen->shows(messages::timeout()));
    EXPECT_FALSE(screen->shows(toolkitMessages::loading()));

    container().set(localIpProvider, "192.168.1.23");
    // A known address stays on screen while a new check is loading.
    container().set(networkDetectionProvider, {.isLoading = true, .ipInfo = IpInfo{"203.0.113.9", "jp"}});
    screen->settle();
    EXPECT_TRUE(screen->shows("192.168.1.23") && screen->shows("203.0.113.9") && screen->shows("🇯🇵"));
    screen->click(messages::tip());
    ASSERT_EQ(user.confirmations.size(), 1);
    EXPECT_EQ(user.confirmations[0].text, messages::detectionTip());
    EXPECT_FALSE(user.confirmations[0].offersCancel);
}

class MemoryCard : public WatchTest {
protected:
    void SetUp() override {
        startWithScriptedCore();
        // Prepared here because two ways lead to this request: the tests' own call and a click on
        // the card.
        core.answer(ActionMethod::forceGc, true);
    }

    /// Moves the clock until the next refresh has asked.
    void awaitRefresh() {
        // Waits for one more request than before. The request being counted does not mean that its
        // answer is shown yet, so callers wait for the value separately.
        const qsizetype before = requestCount(ActionMethod::getMemory);
        ASSERT_TRUE(waitUntil([&] {
            clock.advance(100ms);
            return requestCount(ActionMethod::getMemory) > before;
        }));
    }

    qint64 shown() { return read(memoryUsageProvider); }
};

TEST_F(MemoryCard, AddsTheCoresMemoryCountsAnEmptyReplyAsNothingKeepsItsValueOverAnUnreadableOneAndAsksNothingHidden) {
    constexpr qint64 gibibyte = 1LL << 30;
    core.answer(ActionMethod::getMemory, toJson(QString::number(gibibyte)));
    show("MemoryInfoCard {}");
    // The core's share is exactly one gibibyte, so a larger sum shows that the program's own
    // memory was added.
    ASSERT_TRUE(waitUntil([&] { return shown() > gibibyte; }));
    EXPECT_TRUE(screen->shows("GB"));

    // Cycles never overlap, so once the second has asked, the first that read "lots" has published.
    core.answer(ActionMethod::getMemory, toJson(QString("lots")));
    awaitRefresh();
    awaitRefresh();
    EXPECT_GT(shown(), gibibyte) << "The core's last readable figure stands";

    core.answer(ActionMethod::getMemory, toJson(QString()));
    awaitRefresh();
    // An empty reply counts as 0, which leaves the program's own memory, below a gibibyte; an
    // unreadable one kept the old figure.
    ASSERT_TRUE(waitUntil([&] { return shown() < gibibyte; }));
    core.answer(ActionMethod::getMemory, toJson(QString::number(gibibyte)));
    awaitRefresh();
    ASSERT_TRUE(waitUntil([&] { return shown() > gibibyte; }));

    window->hide();
    screen->settle();
    const qsizetype asked = requestCount(ActionMethod::getMemory);
    clock.advance(10s);
    // The reply to this later request gives one sent wrongly during the ten seconds time to be
    // counted. It is also the first of the two forceGc requests expected at the end.
    await(read(coreControllerProvider).forceGc());
    EXPECT_EQ(requestCount(ActionMethod::getMemory), asked);

    window->show();
    screen->settle();
    screen->click(messages::memoryInfo());
    // The click on the card adds the second request.
    EXPECT_TRUE(waitUntil([&] { return requestCount(ActionMethod::forceGc) == 2; }));
}

TEST_F(MemoryCard, ShowsTheProgramsOwnMemoryWhenTheCoreNeverAnswersReadably) {
    core.answer(ActionMethod::getMemory, toJson(QString("lots")));
    show("MemoryInfoCard {}");
    // The second request shows that the first cycle is complete, so the value below comes from a
    // finished reading.
    awaitRefresh();
    awaitRefresh();
    EXPECT_GT(shown(), 0);
}

} // namespace
} // namespace veltora::test
