/*
 * Checks the rules for the address and renewal interval of the geo files, first as plain functions
 * and then through the resources page. The page test edits an address, asks for an update and sets
 * the interval, looking at both the screen and patchClashConfigProvider after each refused or
 * accepted value.
 */
#include "core/geo_files.h"
#include "dashboard/resources/resources_model.h"
#include "dashboard/watch_test.h"
#include "l10n/messages.h"
#include "state/settings.h"

namespace veltora::test {
namespace {

TEST(GeoInputs, OnlyAnAddressToFetchAndAPositiveNumberOfHoursPass) {
    EXPECT_EQ(geoUrlError("https://example.com/GEOIP.dat"), "");
    EXPECT_EQ(geoUrlError(" http://example.com/a "), "");
    EXPECT_EQ(geoUrlError(""), messages::emptyTip(messages::url()));
    // A missing scheme, a foreign scheme and a missing host all give the same message; only the
    // empty text above has its own.
    for (const char* refused : {"example.com/a", "ftp://example.com/a", "https://", "javascript:alert(1)"}) {
        EXPECT_EQ(geoUrlError(refused), messages::urlTip(messages::url())) << refused;
    }
    EXPECT_EQ(geoIntervalError("12"), "");
    for (const char* refused : {"0", "-3", "", "1.5", "many"}) {
        EXPECT_EQ(geoIntervalError(refused), messages::geoAutoUpdateIntervalTip()) << refused;
    }
}

class Resources : public WatchTest {
protected:
    /// Replaces the text of the dialog's field and submits it.
    void fill(const QString& field, const QString& text) {
        screen->click(field);
        screen->press(Qt::Key_A, Qt::ControlModifier);
        screen->type(text);
        screen->click(messages::submit());
    }
};

TEST_F(Resources, ShowsEachFileEditsItsAddressUpdatesItAndSetsTheRenewal) {
    start();
    writeFileCreating(home.paths.home + '/' + geoFileName(GeoResource::MMDB), QByteArray(1536, 'x'));
    show("ResourcesPage {}", {680, 760});
    // 1536 bytes divided by 1024 give the 1.5KB, and the file was written a moment ago.
    EXPECT_THAT(screen->get("MMDB").property("subtitle").toString(), HasText("1.5KB · " + messages::justNow()));

    screen->click("GEOIP");
    fill(messages::url(), "not an address");
    EXPECT_TRUE(screen->shows(messages::urlTip(messages::url())));
    // A refused text leaves the stored address as it was and the dialog open, which is why the
    // next fill finds the same field.
    EXPECT_EQ(read(patchClashConfigProvider).geoXUrl.value(GeoResource::GEOIP), "");
    fill(messages::url(), "https://mirror.example/GEOIP.dat");
    EXPECT_EQ(read(patchClashConfigProvider).geoXUrl.value(GeoResource::GEOIP), "https://mirror.example/GEOIP.dat");

    screen->click(messages::update() + " MMDB");
    // The update runs on its own, so its closing message is awaited; the one announcing it must
    // have come by then.
    EXPECT_TRUE(waitUntil([&] { return user.messages.contains(messages::geoSkipped("MMDB")); }));
    EXPECT_TRUE(user.messages.contains(messages::geoUpdating("MMDB")));

    screen->click(messages::geoAutoUpdate());
    EXPECT_TRUE(read(patchClashConfigProvider).geoAutoUpdate);
    screen->click(messages::geoAutoUpdateInterval());
    fill(messages::hours(), "0");
    EXPECT_TRUE(screen->shows(messages::geoAutoUpdateIntervalTip()));
    // Zero hours are refused, so the stored interval is still 24 until 12 is submitted.
    EXPECT_EQ(read(patchClashConfigProvider).geoUpdateInterval, 24);
    fill(messages::hours(), "12");
    EXPECT_EQ(read(patchClashConfigProvider).geoUpdateInterval, 12);
}

} // namespace
} // namespace veltora::test
