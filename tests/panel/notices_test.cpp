/*
 * Checks how notices are read from JSON, which one pops up, which picture covers it, and how the
 * read and muted state is stored. That state lives in the preferences under keys ending in the
 * panel and the account, so it follows the signed-in user and outlasts a restart. The fixture
 * reads it both through its provider and straight from the preferences, to show that the two
 * agree.
 */
#include "base/json.h"
#include "panel/data/panel_providers.h"
#include "panel/notices/notice_state.h"
#include "support/account/account_test.h"

namespace veltora::test {
namespace {

constexpr const char* readKey = "panel_notice_read_ids_v1_xboard_127.0.0.1_demo@example.com";
constexpr const char* muteKey = "panel_notice_popup_muted_until_v1_xboard_127.0.0.1_demo@example.com";

PanelNotice popup(qint64 id) {
    return {.id = id, .title = QString::number(id), .popup = true};
}

class NoticeReadStates : public AccountTest {
protected:
    NoticeReadStateNotifier& notifier() { return read(noticeReadStateNotifierProvider); }
    NoticeReadState state() { return await(container().fetch(noticeReadStateProvider)); }
    std::optional<QStringList> storedIds() { return await(preferences.read<QStringList>(readKey)); }
};

TEST_F(NoticeReadStates, AreKeptPerAccountInThePreferencesAndSurviveARestart) {
    storeAuthorisation();
    // "x" is no number and is left out when the list is read, without losing the ids beside it.
    await(preferences.write(readKey, QStringList{"12", "x", "3"}));
    // A fresh start makes the state come from the preferences and not from memory.
    startProgram();
    EXPECT_EQ(state().readIds, QSet<qint64>({3, 12}));

    // Ids of zero or less are never recorded, whether marked singly or in a list, so of these
    // calls only 100 and 7 are added.
    await(notifier().markRead(0));
    await(notifier().markRead(-4));
    await(notifier().markRead(100));
    await(notifier().markAllRead({{.id = 0}, {.id = 7}}));
    EXPECT_EQ(state().readIds, QSet<qint64>({3, 7, 12, 100}));
    // The ids are stored in the order of their numbers; sorted as text, "100" would come before
    // "12".
    EXPECT_EQ(storedIds(), QStringList({"3", "7", "12", "100"}));
    EXPECT_EQ(await(preferences.read<qint64>(muteKey)), std::nullopt);

    await(notifier().mutePopups());
    // 259'200 seconds are three days. The test's own clock supplies the time, so the stored
    // milliseconds can be compared exactly.
    const QDateTime until = clock.now().addSecs(259'200);
    EXPECT_EQ(await(preferences.read<qint64>(muteKey)), until.toMSecsSinceEpoch());
    EXPECT_EQ(state().readIds.size(), 4);

    // Another account on the same panel has a state of its own; the same address in capitals is the same account.
    panel.demoAccount().email = "Demo@Example.COM";
    await(account().refreshAccountSession());
    ASSERT_EQ(read(noticeStorageSuffixProvider), "xboard_127.0.0.1_demo@example.com");
    EXPECT_EQ(state().popupsMutedUntil, until);
    await(account().signOut());
    EXPECT_EQ(state(), NoticeReadState());
    // With nobody signed in, marking 55 must not reach the list of the account that has just left.
    await(notifier().markRead(55));
    EXPECT_EQ(storedIds(), QStringList({"3", "7", "12", "100"}));
}

TEST(Notices, ANoticeTakesTheFirstGivenOfEachFieldsNamesAndDefaultsTheRest) {
    struct Case {
        const char* json;
        PanelNotice notice;
    };
    // The order of the names decides: img_url wins over image_url, and a pinned of 0 counts as
    // given, so is_top is not consulted. Data that is not an object gives a default notice.
    const Case cases[] = {
        {R"({"id":"7","title":12,"body":"<p>b</p>","image_url":"/i.png","is_top":"1","show_popup":"false"})",
         {.id = 7, .title = "12", .content = "<p>b</p>", .imageUrl = "/i.png", .pinned = true}},
        // An empty content is given, so the body stays unread; a null one is not.
        {R"({"content":"","body":"b","img_url":"/a.png","image_url":"/b.png","top":true,"popup":1})",
         {.imageUrl = "/a.png", .pinned = true, .popup = true}},
        {R"({"content":null,"body":"b","pinned":0,"is_top":1,"is_popup":"true","created_at":1700000000})",
         {.content = "b", .popup = true, .createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000)}},
        {R"("not an object")", {}},
        {R"([1,2])", {}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(readPanelNotice(parseJson(item.json)), item.notice) << item.json;
    }
}

TEST(Notices, APopupIsTheFirstUnreadOneNotOfferedYetUnlessMuted) {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
    const QList<PanelNotice> notices = {{.id = 1}, popup(2), popup(3), popup(4)};
    const NoticeReadState read{.readIds = {2}};
    // Notice 1 is no popup and 2 has been read, which leaves 3. The second argument holds the ids
    // already offered, so 4 follows and then nothing.
    EXPECT_EQ(pickPopupNotice(notices, {}, read, now)->id, 3);
    EXPECT_EQ(pickPopupNotice(notices, {3}, read, now)->id, 4);
    EXPECT_EQ(pickPopupNotice(notices, {3, 4}, read, now), std::nullopt);
    NoticeReadState muted = read;
    muted.popupsMutedUntil = now.addSecs(1);
    EXPECT_EQ(pickPopupNotice(notices, {}, muted, now), std::nullopt);
    // The mute ends at its very moment: one second later the time equals the limit, and popups are
    // allowed again.
    EXPECT_EQ(pickPopupNotice(notices, {}, muted, now.addSecs(1))->id, 3);

    EXPECT_TRUE(isNoticeUnread(std::nullopt, 2));
    EXPECT_FALSE(isNoticeUnread(read, 2));
    // An id of 0 cannot be recorded as read, so such a notice stays unread.
    EXPECT_TRUE(isNoticeUnread(read, 0));
}

TEST(Notices, TheCoverIsTheNoticesOwnPictureElseTheFirstInItsContent) {
    const QString base = "https://panel.example.com/";
    struct Case {
        QString content;
        QString image;
        std::optional<QString> cover;
    };
    // A picture of the notice's own wins once its blanks are trimmed. Otherwise the first in the
    // content counts, as HTML in either case or as Markdown, with &amp; decoded and a relative
    // path resolved against the base. Addresses with file or ftp give no cover.
    const Case cases[] = {
        {R"(<p>x</p><IMG class="a" src='/c.png?a=1&amp;b=2'>)", "", "https://panel.example.com/c.png?a=1&b=2"},
        {"Text ![a](<https://x.io/m.svg> \"t\") ![b](/n.png)", "", "https://x.io/m.svg"},
        {"<img src='/ignored.png'>", " https://x.io/own.avif ", "https://x.io/own.avif"},
        {"", "data:image/png;base64,AAAA", "data:image/png;base64,AAAA"},
        {"<img src='file:///etc/passwd'>", "", std::nullopt},
        {"![x](ftp://x.io/a.png)", "", std::nullopt},
        {"no picture", "  ", std::nullopt},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(resolveNoticeCoverUrl(item.content, base, item.image), item.cover) << item.content.toStdString();
    }
}

} // namespace
} // namespace veltora::test
