/*
 * Pictures the profiles page and the sheets that add, sort and edit profiles. `addProfiles` puts
 * three made-up profiles straight into the provider, so no subscription is downloaded. The page
 * reads them from `container`, where a listener has to hold them from one scene to the next.
 */
#include "l10n/messages.h"
#include "proxies/proxies_screens.h"
#include "screenshots/screenshot_test.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/profiles.h"
#include "state/settings.h"

namespace veltora::test {
namespace {

class ProfilesScreens : public ScreenshotTest {
protected:
    // Call it after the picture of the empty page, since the profiles stay for the rest of the
    // test.
    void addProfiles() {
        // A value that nobody follows would be dropped between the scenes.
        m_kept.push_back(container.listen(profilesProvider, [] {}));
        // The stored list, which is empty, would otherwise arrive after these.
        EXPECT_TRUE(waitUntil([&] { return container.read(profilesStreamProvider).data.has_value(); }));
        // All dates are counted from the test's clock, so ages such as three hours, two days and
        // twenty seconds do not depend on the day of the run.
        const QDateTime now = clock.now();
        // A 64-bit value, because the totals need it: 200 GiB is 214,748,364,800 bytes, far beyond
        // a 32-bit integer. The first profile has used 3 + 41 = 44 of its 200 GiB, the second 9 of
        // 10, and the third has no subscription data at all.
        const qint64 gib = 1LL << 30;
        container.set(
            profilesProvider,
            QList<Profile>{{.id = 1,
                            .label = "Veltora Premium",
                            .url = "https://example.com/sub",
                            .lastUpdateDate = now.addSecs(-3 * 3600),
                            .subscriptionInfo = SubscriptionInfo{.upload = 3 * gib,
                                                                 .download = 41 * gib,
                                                                 .total = 200 * gib,
                                                                 .expire = now.addDays(40).toSecsSinceEpoch()}},
                           {.id = 2,
                            .label = "Streaming backup with a rather long name that must be cut",
                            .url = "https://example.com/backup",
                            .lastUpdateDate = now.addDays(-2),
                            .subscriptionInfo = SubscriptionInfo{.download = 9 * gib, .total = 10 * gib}},
                           {.id = 3, .label = "work.yaml", .lastUpdateDate = now.addSecs(-20)}});
        // Has to be the id of a profile in the list above; 1 is Veltora Premium.
        container.set(currentProfileIdProvider, std::optional<Id>(1));
    }

private:
    // As a member of the derived fixture it is destroyed before the base, so the subscriptions end
    // while the fixture's container still exists.
    std::vector<Subscription> m_kept;
};

TEST_F(ProfilesScreens, Page) {
    shoot("profiles-empty", "ProfilesPageScene {}");
    addProfiles();
    shoot("profiles", "ProfilesPageScene {}");
    // The menu button's name joins the word for "more" with the profile's label, which tells the
    // buttons of the three cards apart.
    shoot("profiles-card-menu", "ProfilesPageScene {}",
          [&] { user->click(messages::more() + " " + "Veltora Premium"); });
    shoot("profiles-update-failures", "ProfilesPageScene {}", [&] {
        // The failures are passed in directly, without an update being run. The call is spawned
        // and not awaited, so the step can go on to settle the window for the picture.
        spawn(showUpdateFailures(&page(), {{.label = "Veltora Premium", .message = "Xboard request timed out"},
                                           {.label = "Streaming backup with a rather long name that must be cut",
                                            .message = "The subscription answered 403 Forbidden"}}));
        user->settle();
    });
}

TEST_F(ProfilesScreens, Sheets) {
    addProfiles();
    shoot("profiles-add", "AddProfileScene {}");
    shoot("profiles-add-url", "AddProfileScene {}", [&] {
        user->click(messages::url());
        user->type("https://subscriptions.example.com/api/v1/client/subscribe?token=4f1c2a9be07d4c55");
    });
    shoot("profiles-add-url-invalid", "AddProfileScene {}", [&] {
        user->click(messages::url());
        // An address without a scheme, which is submitted to bring up the error of the field.
        user->type("subscriptions.example.com");
        user->click(messages::submit());
    });
    shoot("profiles-sort", "ProfilesSortScene {}");
    container.set(profileIdScope, Id(1));
    // Keeps the chosen id from being dropped between the looks, so it must live until the picture
    // below is done.
    const Subscription keepsScope = container.listen(profileIdScope, [] {});
    shoot("profiles-edit", "ProfileEditScene {}");
}

} // namespace
} // namespace veltora::test
