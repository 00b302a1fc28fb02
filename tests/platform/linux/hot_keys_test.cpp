#include "platform/hot_keys.h"
#include "platform/key_codes.h"
#include "support/platform/linux/private_display.h"
#include "support/testing.h"

#include <QKeyEvent>

namespace veltora::test {
namespace {

using enum KeyboardModifier;
constexpr int keyA = keyboardKey(0x04);
constexpr int keyF5 = keyboardKey(0x3E);

struct HotKeysTest : testing::Test {
    HotKeysTest() { qputenv("DISPLAY", display.name().toUtf8()); }
    ~HotKeysTest() override { qputenv("DISPLAY", usersDisplay); }

    Subscription bind(const HotKey& hotKey, const QString& name) {
        return hotKeys->add(hotKey, [this, name] { pressed.append(name); });
    }

    /// What the keys set off. A last combination marks their end, so that silence can be told from slowness.
    QStringList afterKeys(const QStringList& commands) {
        const Subscription marker = bind({keyboardKey(0x1D), {control}}, "end");
        display.xdotool(commands);
        display.xdotool({"key", "ctrl+z"});
        EXPECT_TRUE(waitUntil([&] { return pressed.contains("end"); }));
        pressed.removeAll("end");
        return std::exchange(pressed, {});
    }

    QByteArray usersDisplay = qgetenv("DISPLAY");
    /// Keys repeat the moment they are down.
    PrivateDisplay display{QStringList{"-ardelay", "1", "-arinterval", "1"}};
    std::unique_ptr<HotKeys> hotKeys = makeHotKeys();
    QStringList pressed;
};

TEST_F(HotKeysTest, FiresForExactlyItsCombinationWhateverTheLocksUntilDropped) {
    Subscription first = bind({keyA, {control, shift}}, "first");
    const Subscription second = bind({keyF5, {meta, alt}}, "second");
    EXPECT_EQ(afterKeys({"key", "a", "ctrl+a", "ctrl+shift+a", "ctrl+shift+alt+a", "super+alt+F5"}),
              QStringList({"first", "second"}));
    EXPECT_EQ(afterKeys({"key", "Num_Lock", "ctrl+shift+a", "Caps_Lock", "ctrl+shift+a"}),
              QStringList({"first", "first"}));
    first.cancel();
    EXPECT_EQ(afterKeys({"key", "ctrl+shift+a"}), QStringList());
}

TEST_F(HotKeysTest, FiresOnceForAKeyThatIsHeldUntilItRepeats) {
    const Subscription held = bind({keyA, {control}}, "held");
    display.xdotool({"keydown", "ctrl+a"});
    EXPECT_EQ(afterKeys({"keyup", "ctrl+a"}), QStringList{"held"});
}

TEST_F(HotKeysTest, KeepsCombinationsApartThatDifferOnlyInCapsLock) {
    const Subscription plain = bind({keyA, {control}}, "plain");
    Subscription locked = bind({keyA, {control, capsLock}}, "locked");
    EXPECT_EQ(afterKeys({"key", "ctrl+a", "Caps_Lock", "ctrl+a"}), QStringList({"plain", "locked"}));
    locked.cancel();
    EXPECT_EQ(afterKeys({"key", "ctrl+a"}), QStringList{"plain"});
}

TEST_F(HotKeysTest, RefusesWhatIsTakenOrDoesNotExist) {
    const auto refusalOf = [&](const HotKey& hotKey) { return errorOf([&] { bind(hotKey, "").cancel(); }); };
    const auto otherProgram = makeHotKeys();
    Subscription taken = otherProgram->add({keyA, {control}}, [] {});
    EXPECT_THAT(refusalOf({keyA, {control}}), HasText("taken"));
    EXPECT_THAT(refusalOf({keyA, {fn}}), HasText("fn key"));
    EXPECT_THAT(refusalOf({12345, {control}}), HasText("cannot be a hot key"));
    taken.cancel();
    EXPECT_EQ(refusalOf({keyA, {control}}), "(no error)");
}

TEST_F(HotKeysTest, DoesNothingWithoutX11) {
    qunsetenv("DISPLAY");
    EXPECT_NO_THROW(bind({keyA, {control}}, "").cancel());
}

TEST(KeyCodes, NamesThePhysicalKeyOfAnEvent) {
    const auto keyOf = [](quint32 scanCode) {
        return physicalKeyOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, scanCode, 0, 0));
    };
    // The last key of each run of the table shows that nothing before it has slipped.
    const QMap<quint32, int> usageIds{{38, 0x04}, {52, 0x1D},  {19, 0x27},  {51, 0x31},  {66, 0x39},
                                      {96, 0x45}, {111, 0x52}, {135, 0x65}, {202, 0x73}, {134, 0xE7}};
    for (const auto& [scanCode, usageId] : usageIds.asKeyValueRange()) {
        EXPECT_EQ(keyOf(scanCode), keyboardKey(usageId)) << scanCode;
    }
    EXPECT_EQ(keyOf(0), std::nullopt);
    EXPECT_TRUE(physicalKeysOf(control).contains(keyOf(105)));
}

} // namespace
} // namespace veltora::test
