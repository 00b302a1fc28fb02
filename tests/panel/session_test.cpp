/*
 * Follows the account session through sign-in, start-up, refresh and sign-out, with the stored
 * authorisation as the thread between them. The tests prepare the sandbox panel and the secure
 * store, start the program, and compare the session, the store's entry under authKey and the
 * requests the panel received. Holding a request back with stall lets a test sign out while an
 * answer is still due.
 */
#include "base/files.h"
#include "panel/site/site_bootstrap.h"
#include "support/account/account_test.h"

namespace veltora::test {
namespace {

using Session = AccountTest;
constexpr const char* infoPath = "/api/v1/user/info";

TEST_F(Session, SigningInKeepsTheAuthorisationInTheSecureStoreAlone) {
    // Recording begins before the program starts, so the search for the token and the password
    // below covers start-up as well as sign-in.
    LogRecorder log;
    startProgram();
    EXPECT_TRUE(session().configured && !session().loggedIn);
    EXPECT_NE(errorOf(account().signInAccount(sandbox::demoEmail, "not the password")), "(no error)");
    EXPECT_FALSE(secureStore.entries.contains(authKey));

    await(account().signInAccount(sandbox::demoEmail, sandbox::demoPassword));
    EXPECT_EQ(session().user->email, sandbox::demoEmail);
    EXPECT_EQ(mapped(session().plans, &PanelPlan::name), QStringList({"Lite", "Standard", "Traffic pack"}));
    EXPECT_EQ(await(account().signedInSubscription())->url, panel.subscriptionUrl());
    const QString token = secureStore.entries.value(authKey);
    EXPECT_EQ(token, panel.demoAccount().sessions.last());
    EXPECT_FALSE(log.text().contains(token) || log.text().contains(sandbox::demoPassword));

    // Applying the site configuration makes the session load again, and the account must still be
    // signed in afterwards.
    applySiteConfig();
    EXPECT_TRUE(read(accountSessionProvider).isLoading);
    EXPECT_TRUE(session().loggedIn);

    // Signing out is a local matter: the number of requests shows that the panel hears nothing of
    // it.
    const auto sent = panel.requests.size();
    await(account().signOut());
    EXPECT_FALSE(session().loggedIn || secureStore.entries.contains(authKey));
    EXPECT_EQ(panel.requests.size(), sent);
}

TEST_F(Session, AnEmptyTokenIsAFailureAndStoresNothing) {
    startProgram();
    panel.answer("/api/v1/passport/auth/login", {.body = R"({"status":"success","data":{"auth_data":""}})"});
    EXPECT_EQ(errorOf(account().signInAccount("a@b.test", "password")), "Xboard returned an empty login token");
    EXPECT_FALSE(secureStore.entries.contains(authKey));
}

TEST_F(Session, AStoredAuthorisationIsDroppedOnlyWhenThePanelRefusesIt) {
    // Start-up moves an entry found under this key to authKey, even though the panel answers with
    // 500. Such a failure says nothing about the authorisation, so it is kept; the 403 further
    // down is a refusal and removes it.
    secureStore.entries["xboard_auth_data"] = panel.openSession();
    panel.fail(infoPath, 500, "Later");
    startProgram();
    EXPECT_EQ(errorOf(container().fetch(accountSessionProvider)), "Later");
    EXPECT_TRUE(secureStore.entries.contains(authKey) && !secureStore.entries.contains("xboard_auth_data"));

    panel.fail(infoPath, 403, "Gone");
    await(account().reload());
    EXPECT_FALSE(session().loggedIn || secureStore.entries.contains(authKey));
}

TEST_F(Session, AnotherSiteIsNotGivenTheAuthorisation) {
    storeAuthorisation();
    // The authorisation was stored before the host changed. It must not be tried on the new one,
    // hence no request for the account at all.
    panel.siteConfig["host_source"] = "https://other.test";
    startProgram();
    EXPECT_FALSE(session().loggedIn);
    EXPECT_EQ(requestCount(infoPath), 0);
}

TEST_F(Session, ARefreshInFlightDoesNotUndoASignOut) {
    storeAuthorisation();
    startProgram();
    ASSERT_TRUE(session().loggedIn);
    panel.stall(infoPath);
    auto refresh = account().refreshAccountSession();
    // The first request was made at start-up; the second is the refresh, now held open.
    ASSERT_TRUE(waitUntil([this] { return requestCount(infoPath) == 2; }));

    await(account().signOut());
    // The answer arrives after the sign-out, so the refresh has to drop it. It still ends without
    // an error.
    panel.respond(panel.requestsTo(infoPath).last());
    await(std::move(refresh));
    EXPECT_FALSE(session().loggedIn);
    EXPECT_EQ(read(xboardClientProvider)->authData, "");
}

TEST_F(Session, SigningOutEndsTheRequestsOfTheAccountThatAreUnderWay) {
    constexpr const char* ordersPath = "/api/v1/user/order/fetch";
    storeAuthorisation();
    startProgram();
    ASSERT_TRUE(session().loggedIn);
    panel.stall(ordersPath);
    auto orders = read(xboardClientProvider)->fetch(ordersPath);
    ASSERT_TRUE(waitUntil([this] { return requestCount(ordersPath) == 1; }));

    await(account().signOut());
    panel.respond(panel.requestsTo(ordersPath).last());
    // The answer sent after the sign-out no longer counts: the caller gets this error, and the
    // connection is closed.
    EXPECT_EQ(errorOf(std::move(orders)), "Signed out");
    EXPECT_TRUE(waitUntil([this] { return !panel.requestsTo(ordersPath).last().isConnected(); }));
}

} // namespace
} // namespace veltora::test
