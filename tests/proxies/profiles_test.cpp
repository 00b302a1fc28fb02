/*
 * Checks the profile texts and form rules as plain functions, then drives the profiles page in a
 * window over the program, a test HTTP server and substitute file dialogs. A typical journey adds
 * a profile by file, address or picture, acts on its card, and compares the page, the database,
 * the profile's file and the core's configuration. The clock moves when a test advances it, so
 * delayed work needs both a clock step and a wait. The fixtures share `user` and `fileDialogs`,
 * whose recorded messages and chosen path carry over between the steps of a test.
 */
#include "base/files.h"
#include "l10n/messages.h"
#include "proxies/profiles/profile_edit_model.h"
#include "proxies/profiles/profile_screens.h"
#include "proxies/profiles/profile_texts.h"
#include "state/actions/profiles_action.h"
#include "state/page_state.h"
#include "state/profiles/profiles.h"
#include "state/settings.h"
#include "support/http/test_server.h"
#include "support/kit/kit_test.h"
#include "support/state/test_program.h"
#include "ui_kit/editor/code_editor.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/pictures/qr_code.h"

#include <QStandardPaths>

namespace veltora::test {
namespace {

using std::chrono::minutes;

// The two contents differ in the target of their MATCH rule alone, so that word tells which file
// reached the disk or the core.
const QByteArray directYaml = "rules: ['MATCH,DIRECT']\n";
const QByteArray rejectYaml = "rules: ['MATCH,REJECT']\n";

TEST(SubscriptionLines, ShowTrafficAgainstTheTotalAndTheExpiryDay) {
    const qint64 gib = 1LL << 30;
    // Noon local time lies far from both midnights, so a shift of a few hours would not change the
    // day that is shown.
    const qint64 expire = QDateTime(QDate(2025, 1, 31), QTime(12, 0)).toSecsSinceEpoch();
    // No info, or info without a total, gives no line. Half a GiB up and one down make 1.5 of 100,
    // a ratio of 0.015, and a missing expiry reads as unlimited time. With 3 of 2 GiB used the
    // ratio stops at 1, while the text still tells the true 3GB.
    const std::tuple<std::optional<SubscriptionInfo>, std::optional<SubscriptionLine>> cases[] = {
        {std::nullopt, std::nullopt},
        {SubscriptionInfo{.upload = 5, .download = 5}, std::nullopt},
        {SubscriptionInfo{.upload = gib / 2, .download = gib, .total = 100 * gib},
         SubscriptionLine{.usedRatio = 0.015, .text = "1.5GB / 100GB · " + messages::infiniteTime()}},
        {SubscriptionInfo{.upload = 3 * gib, .total = 2 * gib, .expire = expire},
         SubscriptionLine{.usedRatio = 1, .text = "3GB / 2GB · 2025-01-31"}},
    };
    for (const auto& [info, line] : cases) {
        EXPECT_EQ(subscriptionLineOf(info), line);
    }
}

TEST(ProfileEdits, AreRefusedOnlyWhereAFieldThatCountsIsWrong) {
    // Valid as it stands, even with an interval of "0"; each refusal below comes from changing one
    // field of it.
    const ProfileEdits good{.label = "Work", .url = "https://a.test/s", .autoUpdate = true, .interval = "0"};
    // Works on a copy, so a change made for one case does not reach the next.
    const auto with = [&](auto change) {
        ProfileEdits edits = good;
        change(edits);
        return edits;
    };
    const std::tuple<ProfileEdits, bool, QVariantMap> cases[] = {
        {good, true, {}},
        {with([](ProfileEdits& e) { e.label.clear(); }), true, {{"name", messages::profileNameNullValidationDesc()}}},
        {with([](ProfileEdits& e) { e.url.clear(); }), true, {{"url", messages::profileUrlNullValidationDesc()}}},
        {with([](ProfileEdits& e) { e.url = "http://"; }),
         true,
         {{"url", messages::profileUrlInvalidValidationDesc()}}},
        {with([](ProfileEdits& e) { e.url = "file:///etc/passwd"; }),
         true,
         {{"url", messages::profileUrlInvalidValidationDesc()}}},
        {with([](ProfileEdits& e) { e.url.clear(); }), false, {}},
        {with([](ProfileEdits& e) { e.interval.clear(); }),
         true,
         {{"interval", messages::profileAutoUpdateIntervalNullValidationDesc()}}},
        {with([](ProfileEdits& e) { e.interval = "99999999999999999999"; }),
         true,
         {{"interval", messages::profileAutoUpdateIntervalInvalidValidationDesc()}}},
        // A hidden field that is empty counts for nothing.
        {with([](ProfileEdits& e) { e.autoUpdate = false, e.interval.clear(); }), true, {}},
    };
    for (const auto& [edits, hasUrl, errors] : cases) {
        // The whole map is compared, so an extra error on another field fails the case too.
        EXPECT_EQ(profileEditErrors(edits, hasUrl), errors) << qPrintable(edits.url + " " + edits.interval);
    }
}

TEST(ProfileEdits, KeepWhatTheFormDoesNotEdit) {
    // The subscription info and the selected proxies are not among the edits, so they have to come
    // through from the live profile unchanged.
    const Profile live{.id = 7,
                       .label = "Old",
                       .url = "https://a.test/old",
                       .autoUpdateDuration = minutes(90),
                       .subscriptionInfo = SubscriptionInfo{.total = 5},
                       .selectedMap = {{"Main", "DIRECT"}}};
    Profile expected = live;
    expected.label = "New";
    expected.autoUpdate = false;
    // An empty interval leaves the stored 90 minutes alone, whereas "0" below is a value and sets
    // the duration to zero.
    EXPECT_EQ(withEdits(live, {.label = "New", .url = live.url, .autoUpdate = false, .interval = ""}), expected);
    expected.autoUpdateDuration = minutes(0);
    EXPECT_EQ(withEdits(live, {.label = "New", .url = live.url, .autoUpdate = false, .interval = "0"}), expected);
}

/// The profiles page in a window, over the whole program with the stand-in core.
class ProfilesJourney : public testing::Test, protected TestProgram {
protected:
    // Adds the server's answers before any page can ask for them. The header's 1073741824 of
    // 10737418240 bytes is what the card later shows as 1GB / 10GB. The engine needs the started
    // program's container, and the window needs the engine, so the order of these lines matters.
    void SetUp() override {
        start();
        server.answer("/sub",
                      {.headers = {{"content-disposition", "attachment; filename=Provider"},
                                   {"subscription-userinfo", "upload=0; download=1073741824; total=10737418240"}},
                       .body = directYaml});
        server.answer("/other", {.body = rejectYaml});
        engine = std::make_unique<KitEngine>(container(), windowInterface);
        window = makeKitWindow(*engine, "import Veltora.Proxies", "ProfilesPage {}", {900, 700}, home.root.path());
        screen = std::make_unique<TestWindow>(*window);
        screen->activate();
    }

    QString url(const QString& path = "/sub") const { return server.url(path).toString(); }

    // On failure the result carries the names that were visible, which tells more than a bare
    // timeout.
    [[nodiscard]] testing::AssertionResult comesToShow(const QString& name) {
        const bool isShown = waitUntil([&] { return screen->settle(), screen->shows(name); });
        return testing::AssertionResult(isShown) << qPrintable(screen->visibleNames().join(" | "));
    }

    // Sets what the next file dialog will return and creates that file. Picture tests pass empty
    // bytes and let QImage::save overwrite the file at the returned path.
    QString chooseFile(const QString& name, const QByteArray& bytes) {
        fileDialogs.chosenPath = home.root.filePath(name);
        writeFileCreating(fileDialogs.chosenPath, bytes);
        return fileDialogs.chosenPath;
    }

    void addThrough(const QString& row) {
        screen->click(messages::addProfile());
        screen->click(row);
    }

    // The EXPECT records a wrong count but does not stop, and value(0) then yields a default
    // Profile instead of reading past an empty list.
    Profile onlyProfile() {
        EXPECT_EQ(read(profilesProvider).size(), 1);
        return read(profilesProvider).value(0);
    }

    /// The current profile's content reaches the core a moment after it changes.
    [[nodiscard]] bool appliedConfigComesToHave(const QByteArray& part) {
        // The clock moves a second in each round, so an apply that is armed late still falls due
        // while the wait lasts.
        return waitUntil([&] {
            clock.advance(1s);
            return readFile(home.paths.coreConfigPath()).contains(part);
        });
    }

    /// What the code editor on top holds, or nothing when none opens.
    std::optional<QString> editorText() {
        // The wait ends on editor text or on any message to the user, so a refusal is noticed
        // without running into the timeout. A message left from an earlier step would end it at
        // once: clear user.messages before calling this if one may be there.
        CodeEditor* shown = nullptr;
        if (!waitUntil([&] {
                screen->settle();
                shown = topmostOf<CodeEditor>(window->contentItem());
                return (shown != nullptr && !shown->text().isEmpty()) || !user.messages.isEmpty();
            })) {
            return std::nullopt;
        }
        // When a message ended the wait and no editor is up, this is nullopt, the same result as a
        // timeout.
        return shown ? std::optional(shown->text()) : std::nullopt;
    }

    /// The text in the input of the field of that label.
    QString fieldText(const QString& label) const {
        // Climbs from the item found by the label to the first ancestor that has both a text and
        // that label. "(none)" sets a missing field apart from an empty one.
        for (QQuickItem* item = screen->find(label); item != nullptr; item = item->parentItem()) {
            if (const QVariant text = item->property("text"); text.isValid() && item->property("label") == label) {
                return text.toString();
            }
        }
        return "(none)";
    }

    // The menu button's name includes the profile's title, which picks the right card when several
    // are shown.
    void openMenuEntry(const QString& title, const QString& entry) {
        screen->click(messages::more() + " " + title);
        screen->click(entry);
    }

    // Members are destroyed in reverse order, so the screen goes before the window it drives, and
    // the window before the engine it was made with. Keep that order when adding fields.
    TestServer server;
    WindowUserInterface windowInterface{clock};
    std::unique_ptr<KitEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<TestWindow> screen;
};

TEST_F(ProfilesJourney, AProfileComesFromAFileAnAddressOrAPictureOfOne) {
    // With no profiles, the page explains itself and offers no sorting.
    EXPECT_TRUE(screen->shows(messages::nullProfileDesc()));
    EXPECT_FALSE(screen->shows(messages::profilesSort()));

    chooseFile("work.yaml", directYaml);
    addThrough(messages::file());
    ASSERT_TRUE(comesToShow("work.yaml"));
    // The first profile added becomes the current one without being chosen. The check after the
    // second add shows that a later one does not take its place.
    ASSERT_TRUE(waitUntil([&] { return read(currentProfileProvider).has_value(); }));
    EXPECT_EQ(read(currentProfileProvider)->label, "work.yaml");
    EXPECT_EQ(readFile(home.paths.profileFilePath(onlyProfile().id)), directYaml);

    addThrough(messages::url());
    screen->type("http://");
    EXPECT_FALSE(screen->shows("URL must be a url")) << "The address is checked once it is left";
    screen->click(messages::submit());
    EXPECT_TRUE(screen->shows("URL must be a url")) << "The message names its field";
    // A refused address leaves the dialog open, so the next attempts go on in the same field.
    EXPECT_TRUE(screen->shows(messages::importFromURL()));
    screen->click(messages::url());
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->press(Qt::Key_Backspace);
    screen->click(messages::submit());
    EXPECT_TRUE(screen->shows("URL cannot be empty"));
    screen->click(messages::url());
    screen->type(url());
    screen->click(messages::submit());
    ASSERT_TRUE(comesToShow("Provider"));
    EXPECT_TRUE(screen->shows("1GB / 10GB · " + messages::infiniteTime()));
    EXPECT_EQ(read(currentProfileProvider)->label, "work.yaml");

    // chooseFile runs first, as the argument of save(), and points the dialog at code.png before
    // the picture is written there.
    qrCodeImage(url("/other"), 240, 12).save(chooseFile("code.png", {}), "PNG");
    addThrough(messages::qrcode());
    ASSERT_TRUE(waitUntil([&] { return read(profilesProvider).size() == 3; }));
    EXPECT_EQ(fileDialogs.openings.last().second, FileKind::image);
    // The last request shows that the address was read from the picture and fetched.
    EXPECT_EQ(server.requests.last().target, "/other");
}

TEST_F(ProfilesJourney, EveryFailureToAddIsShownAndAddsNothing) {
    // Both pictures decode well but hold no web address, so this covers the check of the content
    // and not of the decoding.
    for (const QString& text : {QString("mailto:a@b.test"), QString("plain words")}) {
        qrCodeImage(text, 240, 12).save(chooseFile("code.png", {}), "PNG");
        addThrough(messages::qrcode());
        EXPECT_TRUE(waitUntil([&] { return user.messages.contains(messages::pleaseUploadValidQrcode()); }));
        // Without clearing, the first picture's message would satisfy the wait for the second.
        user.messages.clear();
        screen->press(Qt::Key_Escape);
    }
    // Here there is no code to find at all, and the user gets the same message.
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    blank.save(chooseFile("blank.png", {}), "PNG");
    addThrough(messages::qrcode());
    EXPECT_TRUE(waitUntil([&] { return user.messages.contains(messages::pleaseUploadValidQrcode()); }));
    screen->press(Qt::Key_Escape);

    // A file that does not parse is reported in a confirmation dialog and not as a passing
    // message. The text is lowered before the comparison, so the case of "YAML" does not matter.
    chooseFile("broken.yaml", "rules: [unclosed");
    addThrough(messages::file());
    ASSERT_TRUE(waitUntil([&] { return !user.confirmations.isEmpty(); }));
    EXPECT_EQ(user.confirmations.last().title, messages::addProfile());
    EXPECT_THAT(user.confirmations.last().text.toLower(), HasText("yaml"));

    for (const QString& address : {QString("ftp://127.0.0.1:1/sub"), url("/missing")}) {
        user.confirmations.clear();
        // Calls the action directly, past the address check in the form. One address has a scheme
        // that is not fetched, the other a path the server was given no answer for.
        await(read(profilesActionProvider).addProfileFromUrl(address));
        ASSERT_EQ(user.confirmations.size(), 1) << qPrintable(address);
        EXPECT_EQ(user.confirmations.last().title, messages::addProfile());
        EXPECT_FALSE(user.confirmations.last().text.isEmpty());
    }
    // Checked once at the end, this covers all the failures above, since a profile added by one of
    // them would still be listed.
    EXPECT_TRUE(read(profilesProvider).isEmpty());
}

TEST_F(ProfilesJourney, AnEditIsStoredOverWhatChangedMeanwhileAndANewAddressIsDownloaded) {
    await(read(profilesActionProvider).addProfileFromUrl(url()));
    waitForApplies();
    ASSERT_TRUE(comesToShow("Provider"));
    const Profile added = onlyProfile();

    openMenuEntry("Provider", messages::edit());
    ASSERT_TRUE(comesToShow(messages::autoUpdateInterval()));
    // The interval is shown in minutes: 1440 is one day.
    EXPECT_EQ(fieldText(messages::autoUpdateInterval()), "1440");
    EXPECT_EQ(fieldText(messages::name()), "Provider");
    // Changes the profile while its form is open. The later check of GLOBAL shows that Save
    // applies the edits to the profile as it is then, not to the copy the form was opened with.
    read(profilesActionProvider).setProfileSelectedProxy("GLOBAL", "DIRECT");

    screen->click(messages::name());
    // The field already holds the old value, so it is selected first for the typing to replace it.
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->type("Renamed");
    screen->click(messages::url());
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->type(url("/other"));
    screen->click(messages::autoUpdateInterval());
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->type("90");
    screen->click(messages::save());
    ASSERT_TRUE(comesToShow("Renamed"));
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::autoUpdateInterval()); }));

    Profile stored = onlyProfile();
    EXPECT_EQ(stored.url, url("/other"));
    EXPECT_EQ(stored.autoUpdateDuration, minutes(90));
    EXPECT_EQ(stored.selectedMap.value("GLOBAL"), "DIRECT");
    EXPECT_EQ(await(database.profilesDao.profiles().get()).value(0).label, "Renamed");

    clock.advance(300ms);
    // The id stays the same, so the download from the new address has to replace the content of
    // the file the profile already had.
    ASSERT_TRUE(waitUntil([&] { return readFile(home.paths.profileFilePath(added.id)) == rejectYaml; }));
    EXPECT_TRUE(appliedConfigComesToHave("MATCH,REJECT"));
}

TEST_F(ProfilesJourney, RefusedContentKeepsTheFormOpenAndLeavingAsksFirst) {
    const Profile profile = addProfile(QString::fromUtf8(directYaml));
    ASSERT_TRUE(comesToShow(profile.label));
    openMenuEntry(profile.label, messages::edit());
    ASSERT_TRUE(comesToShow(messages::upload()));
    // A profile added from content has no address, so its form leaves that field out.
    EXPECT_FALSE(screen->shows(messages::url()));
    screen->click(messages::name());
    screen->press(Qt::Key_A, Qt::ControlModifier);
    screen->press(Qt::Key_Delete);
    // Saving with an empty name shows the field's error and keeps the form open, which lets the
    // test fill the name in again and go on.
    screen->click(messages::save());
    EXPECT_TRUE(comesToShow(messages::profileNameNullValidationDesc()));
    screen->click(messages::name());
    screen->type(profile.label);

    chooseFile("bad.yaml", "rules: [unclosed");
    screen->click(messages::upload());
    // The size is that of the chosen upload, not of the stored file: "rules: [unclosed" is 16
    // bytes.
    ASSERT_TRUE(comesToShow("16B  ·  " + messages::justNow()));
    screen->click(messages::save());
    ASSERT_TRUE(waitUntil([&] { return !user.confirmations.isEmpty(); }));
    EXPECT_THAT(user.confirmations.last().text.toLower(), HasText("yaml"));
    screen->settle();
    EXPECT_TRUE(screen->shows(messages::upload()));
    // The content is checked before it is stored, so after a refusal the profile's file is still
    // the old one.
    EXPECT_EQ(readFile(home.paths.profileFilePath(profile.id)), directYaml);
    screen->click(messages::edit());
    EXPECT_EQ(editorText(), "rules: [unclosed") << "The editor shows the upload that waits for Save";
    screen->click("Back");
    ASSERT_TRUE(comesToShow(messages::upload()));

    // An upload that waits for Save counts as a change, so Escape brings up a question. Cancel
    // drops the upload and closes the form, and the file stays as it was.
    screen->press(Qt::Key_Escape);
    ASSERT_TRUE(comesToShow(messages::fileIsUpdate()));
    screen->click(messages::cancel());
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::upload()); }));
    EXPECT_EQ(readFile(home.paths.profileFilePath(profile.id)), directYaml);

    // Good content reaches the core.
    openMenuEntry(profile.label, messages::edit());
    ASSERT_TRUE(comesToShow(messages::upload()));
    // The 24 bytes of rejectYaml and the 9 of the comment line make the 33B expected below.
    const QByteArray good = rejectYaml + "# longer\n";
    chooseFile("good.yaml", good);
    screen->click(messages::upload());
    ASSERT_TRUE(comesToShow("33B  ·  " + messages::justNow()));
    screen->click(messages::save());
    ASSERT_TRUE(waitUntil([&] { return readFile(home.paths.profileFilePath(profile.id)) == good; }));
    EXPECT_TRUE(appliedConfigComesToHave("MATCH,REJECT"));
}

TEST_F(ProfilesJourney, CardsSyncDeleteAndAreSorted) {
    await(read(profilesActionProvider).addProfileFromUrl(url()));
    const Profile first = addProfile(QString::fromUtf8(directYaml));
    ASSERT_TRUE(comesToShow("Provider"));

    screen->click(first.label);
    // Read straight after the click, without waiting: choosing a card takes effect at once.
    EXPECT_EQ(read(currentProfileIdProvider), first.id);

    // Drops the request made by adding the profile, so the count of one below belongs to the sync.
    server.requests.clear();
    openMenuEntry("Provider", messages::sync());
    EXPECT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
    screen->click(messages::more() + " " + first.label);
    // This profile has no address to fetch from, so its menu offers no sync.
    EXPECT_FALSE(screen->shows(messages::sync()));
    screen->press(Qt::Key_Escape);

    screen->click(messages::profilesSort());
    ASSERT_TRUE(comesToShow(messages::profilesSort()));
    // Nothing was dragged, yet Save writes positions to the database, numbered from 0 in the order
    // shown.
    screen->click(messages::save());
    EXPECT_TRUE(waitUntil([&] {
        const QList<Profile> stored = await(database.profilesDao.profiles().get());
        return mapped(stored, &Profile::order) == QList<std::optional<qint64>>{0, 1};
    }));

    // The profile being deleted is the current one, chosen above; the one that is left has to take
    // its place.
    openMenuEntry(first.label, messages::delete_());
    ASSERT_TRUE(comesToShow(messages::deleteTip(messages::profile())));
    screen->click(messages::confirm());
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<Profile> current = read(currentProfileProvider);
        return read(profilesProvider).size() == 1 && current && current->label == "Provider";
    }));
}

TEST_F(ProfilesJourney, UpdatingAllListsEachFailure) {
    await(read(profilesActionProvider).addProfileFromUrl(url()));
    addProfile(QString::fromUtf8(directYaml));
    ASSERT_TRUE(comesToShow("Provider"));
    // Replaces the good answer given in SetUp, so the profile can be added first and fail later.
    server.answer("/sub", {.status = 503});
    screen->click(messages::update());
    ASSERT_TRUE(comesToShow(messages::tip()));
    EXPECT_TRUE(screen->shows("Provider"));
    // One request from adding the profile and one from the update. The profile made from content
    // sends none.
    EXPECT_EQ(server.requests.size(), 2);
}

TEST_F(ProfilesJourney, TheFailuresOfUpdatingAllAreListedThoughThePageHasClosed) {
    await(read(profilesActionProvider).addProfileFromUrl(url()));
    // The screen works on the old window, so it is dropped before that window is replaced. The new
    // window starts with an empty item, and the profiles page is pushed on top, so that Escape can
    // close it.
    screen.reset();
    window = makeKitWindow(*engine, {}, "Item {}", {900, 700}, home.root.path());
    screen = std::make_unique<TestWindow>(*window);
    screen->activate();
    // Started without awaiting it, so that the test goes on while the page is open.
    spawn(pushPage(window.get(), {"Proxies/profiles/ProfilesPage.qml"}));
    ASSERT_TRUE(comesToShow("Provider"));

    // Holds the answer back, so the page can be closed while the update is still under way.
    server.stall("/sub");
    screen->click(messages::update());
    // The first request came from adding the profile. The second must have arrived before Escape,
    // or the page could close with no update running.
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo("/sub").size() == 2; }));
    screen->press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Provider"); }));
    // The failure arrives when the page is gone, so the list of failures has to be shown by
    // something that outlives it.
    server.requestsTo("/sub").last().answer({.status = 503});
    EXPECT_TRUE(comesToShow(messages::tip()));
    EXPECT_TRUE(screen->shows("Provider")) << "The row of the failed profile";
}

TEST_F(ProfilesJourney, ThePreviewIsTheGeneratedConfigurationAndNeverAProtectedFile) {
    const Profile profile = addProfile(QString::fromUtf8(rejectYaml));
    const CodeEditorRequest request = profilePreviewRequest(&container(), profile);
    EXPECT_EQ(request.title, profile.label);
    // A request without onSave has nothing to save to, which matches the read-only editor opened
    // from the menu below.
    EXPECT_FALSE(request.onSave);
    EXPECT_THAT(await(request.load()), HasText("MATCH,REJECT"));

    // From the card's menu, the same text in a read-only editor.
    ASSERT_TRUE(comesToShow(profile.label));
    openMenuEntry(profile.label, messages::preview());
    CodeEditor* shown = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        screen->settle();
        shown = topmostOf<CodeEditor>(window->contentItem());
        // Waits for the text and not just for the editor, which may be up before the generated
        // configuration has loaded.
        return shown != nullptr && shown->text().contains("MATCH,REJECT");
    })) << screen->visibleNames().join(" | ").toStdString();
    EXPECT_TRUE(shown->isReadOnly());
    EXPECT_FALSE(screen->shows(messages::save()));

    // A refused or unreadable check keeps the editor open.
    const CodeEditorRequest editor = profileFileEditorRequest(&container(), 1, "Work", "rules: []");
    QObject page;
    // The object stands for the editor page. Content that does not parse ends in one confirmation
    // that names YAML.
    await(editor.onSave(&page, "Work", "rules: [unclosed"));
    ASSERT_EQ(user.confirmations.size(), 1);
    EXPECT_THAT(user.confirmations.last().text.toLower(), HasText("yaml"));
    // Title and text equal those the request was made with, so closing is allowed without a
    // question.
    EXPECT_TRUE(await(editor.onCloseRequest(&page, "Work", "rules: []")));
}

TEST_F(ProfilesJourney, TheSortSheetStoresTheOrderThatTheRowsAreDraggedIntoOnlyOnSave) {
    for (const auto& [id, label] : {std::pair(1, "Alpha"), {2, "Beta"}, {3, "Gamma"}}) {
        // Ids 1 to 3 get orders 0 to 2, which makes Alpha, Beta, Gamma the stored order to begin
        // with.
        await(saveProfile(container(), {.id = id, .label = label, .order = id - 1}));
    }
    const auto shownLabels = [&] { return mapped(read(profilesProvider), &Profile::label); };
    ASSERT_TRUE(waitUntil([&] { return shownLabels() == QStringList{"Alpha", "Beta", "Gamma"}; }))
        << "The sheet starts from the list that the page has";
    const auto centreOf = [&](const QString& label) { return TestWindow::centreOf(screen->get(label)); };
    const QRect inWindow(QPoint(), screen->window().size());
    // Opens the sheet and drags Alpha below Gamma without saving. Each call needs the rows back in
    // their first order, so the second one also shows that the sheet did not keep the abandoned
    // drag.
    const auto dragFirstBelowLast = [&] {
        // The sheet goes by the name of the button that opens it, and comes and goes beyond the window's edge.
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), inWindow.contains(centreOf(messages::profilesSort())); }));
        screen->click(messages::profilesSort());
        // Waits until the sheet has come to rest: Save is shown, and both labels lie in one
        // column, Alpha above Gamma. A drag begun while the rows still move would miss the handle.
        ASSERT_TRUE(waitUntil([&] {
            screen->settle();
            return screen->shows(messages::save()) && inWindow.contains(centreOf("Alpha")) &&
                   centreOf("Alpha").x() == centreOf("Gamma").x() && centreOf("Alpha").y() < centreOf("Gamma").y();
        }));
        const QQuickItem& row = screen->get("Alpha");
        // The handle is near the row's right end. Letting go 8 pixels below Gamma's centre carries
        // Alpha past the last row.
        const QPoint handle = row.mapToScene({row.width() - 24, row.height() / 2}).toPoint();
        screen->drag(handle, {handle.x(), centreOf("Gamma").y() + 8});
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), centreOf("Alpha").y() > centreOf("Gamma").y(); }))
            << "The handle takes its row at once";
    };
    const auto storedLabels = [&] {
        QList<Profile> stored = await(database.profilesDao.profiles().get());
        // Sorts by the stored order itself, so the result does not rest on how the query returns
        // its rows. A profile without an order would come first, as -1.
        std::ranges::sort(stored, {}, [](const Profile& profile) { return profile.order.value_or(-1); });
        return mapped(stored, &Profile::label);
    };

    dragFirstBelowLast();
    screen->press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::save()); }));
    // The database and the provider are both checked, since a drag could reach the list in memory
    // without being stored.
    EXPECT_EQ(storedLabels(), (QStringList{"Alpha", "Beta", "Gamma"})) << "Leaving without saving keeps the order";
    EXPECT_EQ(mapped(read(profilesProvider), &Profile::label), (QStringList{"Alpha", "Beta", "Gamma"}));

    dragFirstBelowLast();
    screen->click(messages::save());
    EXPECT_TRUE(waitUntil([&] { return storedLabels() == QStringList{"Beta", "Gamma", "Alpha"}; }))
        << storedLabels().join(", ").toStdString();
    EXPECT_EQ(mapped(read(profilesProvider), &Profile::label), (QStringList{"Beta", "Gamma", "Alpha"}));
}

TEST_F(ProfilesJourney, TheUpdateTimeAgesWhileThePageIsOpen) {
    // 59 seconds old still reads as just now. Another 60 make 119 seconds, which is one whole
    // minute, and the open page has to change its text without being touched.
    await(saveProfile(container(), {.id = 1, .label = "Aged", .lastUpdateDate = clock.now().addSecs(-59)}));
    ASSERT_TRUE(comesToShow(messages::justNow()));
    clock.advance(60s);
    EXPECT_TRUE(comesToShow(messages::minutesAgo(1)));
    EXPECT_FALSE(screen->shows(messages::justNow()));
}

TEST_F(ProfilesJourney, ExportSavesTheFileWhereTheUserChoseAndCopyLinkTakesTheAddress) {
    await(read(profilesActionProvider).addProfileFromUrl(url()));
    ASSERT_TRUE(comesToShow("Provider"));
    const Profile profile = onlyProfile();
    // Export and copy sit one level down, in the More submenu of the card's menu.
    const auto openMore = [&](const QString& entry) {
        openMenuEntry("Provider", messages::more());
        screen->click(entry);
    };

    // An empty path is how the substitute dialog reports that the user cancelled. The test waits
    // until the dialog has been asked, as the lack of a message would mean nothing before that.
    fileDialogs.chosenPath.clear();
    openMore(messages::exportFile());
    ASSERT_TRUE(waitUntil([&] { return fileDialogs.requests.size() == 1; }));
    screen->settle();
    EXPECT_TRUE(user.messages.isEmpty()) << "A cancelled panel says nothing";

    // The test does not create the "exported" folder beforehand, so the export has to manage
    // without it.
    fileDialogs.chosenPath = home.root.filePath("exported/Provider");
    openMore(messages::exportFile());
    EXPECT_TRUE(waitUntil([&] { return user.messages.contains(messages::exportSuccess()); }));
    EXPECT_EQ(readFile(fileDialogs.chosenPath), readFile(home.paths.profileFilePath(profile.id)));
    // The dialog is offered the profile's label as file name and the download folder as the place
    // to start.
    EXPECT_EQ(fileDialogs.requests.last(),
              std::pair(QString("Provider"), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));

    openMore(messages::copyLink());
    EXPECT_EQ(user.clipboard, url());
    EXPECT_TRUE(user.messages.contains(messages::copySuccess()));
}

// Adds one readable profile and one whose file starts with the protected prefix, so both can go
// through the same steps and be compared.
class ProtectedProfiles : public ProfilesJourney {
protected:
    void SetUp() override {
        // Set before the base SetUp, which starts the program, so that the prefix is in place from
        // the start.
        installation.protectedPrefix = "SEALED:";
        ProfilesJourney::SetUp();
        for (const auto& [id, label, bytes] :
             {std::tuple(1, "Plain", directYaml),
              {2, "Sealed", "SEALED:" + directYaml.toBase64(QByteArray::Base64UrlEncoding)}}) {
            await(saveProfile(container(), {.id = id, .label = label, .order = id}));
            // The file is written straight to the profile's path, without going through an add.
            writeFileCreating(home.paths.profileFilePath(id), bytes);
        }
        ASSERT_TRUE(comesToShow("Sealed"));
    }
};

TEST_F(ProtectedProfiles, AreNeitherPreviewedNorOpenedAsText) {
    openMenuEntry("Plain", messages::preview());
    EXPECT_THAT(editorText().value_or("(none)"), HasText("MATCH,DIRECT"));
    screen->click("Back");
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), topmostOf<CodeEditor>(window->contentItem()) == nullptr; }));

    openMenuEntry("Sealed", messages::preview());
    // The message ends the wait in editorText while no editor is open, hence nullopt.
    EXPECT_EQ(editorText(), std::nullopt);
    // Comparing the whole list also shows that previewing the plain profile said nothing.
    EXPECT_EQ(user.messages, QStringList{messages::protectedProfileHidden()});

    for (const auto& [label, isShown] : {std::pair("Plain", true), {"Sealed", false}}) {
        // The message from the preview, or from the round before, would end the wait in editorText
        // before the editor had a chance to open.
        user.messages.clear();
        openMenuEntry(label, messages::edit());
        // The form opens for both profiles; it is the text editor behind its Edit button that is
        // refused for the protected one.
        ASSERT_TRUE(comesToShow(messages::upload()));
        screen->click(messages::edit());
        const std::optional<QString> text = editorText();
        EXPECT_EQ(text.has_value(), isShown) << label;
        EXPECT_EQ(user.messages.contains(messages::protectedProfileHidden()), !isShown) << label;
        // An editor that opened covers the form and has to be left first. For the protected
        // profile the form is still on top, so there is nothing to go back from.
        if (text) {
            screen->click("Back");
        }
        ASSERT_TRUE(comesToShow(messages::upload()));
        // Nothing was changed, so the form closes without asking, and the next round starts from
        // the page.
        screen->press(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::upload()); }));
    }
}

} // namespace
} // namespace veltora::test
