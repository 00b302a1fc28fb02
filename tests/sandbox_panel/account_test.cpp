/*
 * Exercises signing in, registering, password and subscription resets and forced failures by
 * sending real requests to a local panel. A test begins with an open session for the demo account,
 * and the fixture's helpers send whatever token the session member holds, so signInBy decides for
 * whom the later calls speak. Expected refusals are compared by the message in the answer's body.
 */
#include "sandbox_panel/panel_fixture.h"

namespace veltora::test {
namespace {

using sandbox::demoEmail;
using sandbox::demoEmailCode;
using sandbox::demoPassword;

TEST_F(SandboxPanel, OnlyTheRightPasswordOpensTheAccount) {
    // Overwrites the valid token from the fixture, so the later success can only come from
    // signInBy.
    session = "guess";
    EXPECT_THAT(refusal("/user/info"), HasText("not signed in"));
    // Without fields the helper sends a GET, which this path refuses whatever the credentials.
    EXPECT_EQ(refusal("/passport/auth/login"), "Method not allowed");
    EXPECT_EQ(refusal("/passport/auth/login", {{"email", demoEmail}, {"password", "wrong"}}),
              "Incorrect email or password");

    signInBy("/passport/auth/login", {{"email", demoEmail}, {"password", demoPassword}});
    EXPECT_EQ(data("/user/info").at("email"), demoEmail);
    EXPECT_EQ(data("/user/getSubscribe").at_pointer("/plan/name"), "Standard");
}

TEST_F(SandboxPanel, RegistrationFollowsTheGuestConfiguration) {
    panel.state.guestConfig["is_email_verify"] = 1;
    panel.state.guestConfig["is_invite_force"] = 1;
    json::object form{{"email", "new@example.com"}, {"password", "long enough"}, {"email_code", demoEmailCode}};
    // The email code is not valid yet either, so this message also shows that the invitation is
    // checked first.
    EXPECT_EQ(refusal("/passport/auth/register", form), "Invalid invitation code");
    form["invite_code"] = "FRIEND01";
    EXPECT_THAT(refusal("/passport/auth/register", form), HasText("verification code"));

    // The form already held the right code; it counts only once a mail has been requested for that
    // address.
    data("/passport/comm/sendEmailVerify", {{"email", "new@example.com"}});
    signInBy("/passport/auth/register", form);
    EXPECT_TRUE(data("/user/info").at("plan_id").is_null());
    EXPECT_THAT(refusal("/passport/auth/register", form), HasText("already registered"));
}

TEST_F(SandboxPanel, APasswordResetEndsTheSessionsAndAChangeNeedsTheOldPassword) {
    data("/passport/comm/sendEmailVerify", {{"email", demoEmail}});
    data("/passport/auth/forget", {{"email", demoEmail}, {"password", "the second"}, {"email_code", demoEmailCode}});
    // The session member still holds the token from before the reset.
    EXPECT_THAT(refusal("/user/info"), HasText("not signed in"));

    signInBy("/passport/auth/login", {{"email", demoEmail}, {"password", "the second"}});
    EXPECT_EQ(refusal("/user/changePassword", {{"old_password", demoPassword}, {"new_password", "the third"}}),
              "The old password is wrong");
    data("/user/changePassword", {{"old_password", "the second"}, {"new_password", "the third"}});
    EXPECT_EQ(panel.demoAccount().password, "the third");
}

TEST_F(SandboxPanel, ASecurityResetWithdrawsTheOldSubscriptionAddress) {
    const QString old = panel.subscriptionUrl();
    const QString fresh = fromJson<QString>(data("/user/resetSecurity"));
    EXPECT_THROW(await(client.get(old)), HttpError);
    EXPECT_THAT(await(client.get(fresh)).headers.value("subscription-userinfo").value(),
                HasText("total=214748364800; expire="));
}

TEST_F(SandboxPanel, APathCanFailOrStallAndRecover) {
    const QString path = "/api/v1/guest/comm/config";
    panel.fail(path, 503, "Back soon");
    EXPECT_EQ(refusal("/guest/comm/config"), "Back soon");

    panel.stall(path);
    auto stalled = client.get(panel.url(path));
    // The failed request above is the first of the two. Waiting for the second ensures that
    // requests.last() is the stalled one.
    ASSERT_TRUE(waitUntil([&] { return panel.requestsTo(path).size() == 2; }));
    panel.respond(panel.requests.last());
    EXPECT_EQ(await(std::move(stalled)).status, 200);

    panel.restore(path);
    EXPECT_EQ(data("/guest/comm/config"), panel.state.guestConfig);
}

} // namespace
} // namespace veltora::test
