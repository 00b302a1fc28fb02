// Signing in, registering, and the account's own data and settings.
#include "sandbox_panel/endpoint.h"

namespace veltora::sandbox {
namespace {

// Compares with both 1 and true, because the demo's configuration writes its switches as numbers.
bool isOn(const Call& call, std::string_view setting) {
    const json::value& value = member(call.state.guestConfig, setting);
    return value == 1 || value == true;
}

QString newPassword(const Call& call, std::string_view key) {
    QString password = call.requiredText(key);
    // The length is that of the untrimmed text, but `requiredText` has already refused one that is
    // all blanks.
    require(password.size() >= 8, "The password must have at least 8 characters", 422);
    return password;
}

// `removeAll` takes out every entry for the address and returns how many there were. After two
// mails, one use removes both, and a second use is refused until `sendEmailCode` adds the address
// again. The code is compared first, so a wrong one leaves the entries in place.
void useEmailCode(const Call& call) {
    require(call.text("email_code") == demoEmailCode && call.state.mailed.removeAll(call.text("email")) > 0,
            "Incorrect email verification code");
}

json::value openSession(const Call& call, Account& account) {
    account.lastLoginAt = call.now;
    // Earlier sessions stay, so an account can be signed in several times. The stored text
    // includes "Bearer " and is exactly what the client gets as "auth_data".
    account.sessions << "Bearer " + randomToken();
    return {{"token", toJson(account.subscriptionToken)},
            {"is_admin", false},
            {"auth_data", toJson(account.sessions.last())}};
}

json::value signIn(const Call& call) {
    Account* account = call.state.account(call.requiredText("email"));
    // An unknown email and a wrong password get the same message, so this answer does not tell
    // which it was.
    if (account == nullptr || account->password != call.text("password")) {
        throw Refusal("Incorrect email or password");
    }
    // Comes after the password check, so that only someone who knows the password learns of the
    // suspension.
    require(!account->isBanned, "Your account has been suspended");
    return openSession(call, *account);
}

// Every check comes before the account is stored. The email code is used up last, so a refusal for
// another reason does not cost the user the code.
json::value registerAccount(const Call& call) {
    require(!isOn(call, "stop_register"), "Registration is closed");
    Account account{.email = call.requiredText("email"),
                    .password = newPassword(call, "password"),
                    .subscriptionToken = randomToken(),
                    .createdAt = call.now};
    require(account.email.contains('@'), "The email address is not valid", 422);
    require(call.state.account(account.email) == nullptr, "This email is already registered");
    // A code that was given must be valid even where invitations are optional. An empty one is
    // looked up only when "is_invite_force" is on.
    if (const QString code = call.text("invite_code"); !code.isEmpty() || isOn(call, "is_invite_force")) {
        const Account* inviter = call.state.accountWhere(
            [&](const Account& each) { return !itemWith(each.inviteCodes, "code", toJson(code)).is_null(); });
        if (inviter == nullptr) {
            throw Refusal("Invalid invitation code");
        }
        // The link to the inviter is kept as an email, not as a pointer into the list of accounts.
        account.invitedBy = inviter->email;
    }
    if (isOn(call, "is_email_verify")) {
        useEmailCode(call);
    }
    // `emplace_back` returns the stored account. A session opened on the local one would be lost.
    return openSession(call, call.state.accounts.emplace_back(account));
}

json::value resetPassword(const Call& call) {
    // Read before the code is used up, so a password that is too short can be corrected and sent
    // again with the same code.
    const QString password = newPassword(call, "password");
    Account* account = call.state.account(call.requiredText("email"));
    if (account == nullptr) {
        throw Refusal("This email is not registered");
    }
    useEmailCode(call);
    account->password = password;
    // Signs the account out everywhere, and unlike registering this opens no new session.
    account->sessions.clear();
    return true;
}

json::value sendEmailCode(const Call& call) {
    // Nothing is sent: the address is only noted, and `useEmailCode` then accepts `demoEmailCode`
    // for it. It need not belong to an account, as registering may ask for a code before there is
    // one.
    call.state.mailed << call.requiredText("email");
    return true;
}

json::value userInfo(const Call& call) {
    const Account& user = *call.user;
    return {{"email", toJson(user.email)},
            {"balance", user.balance},
            {"commission_balance", user.commissionBalance},
            {"plan_id", toJson(user.planId)},
            {"expired_at", toJson(user.expiredAt)},
            {"remind_expire", user.remindExpire ? 1 : 0},
            {"remind_traffic", user.remindTraffic ? 1 : 0},
            {"discount", user.discountPercent},
            {"created_at", user.createdAt},
            {"last_login_at", user.lastLoginAt}};
}

json::value subscribeUrl(const Call& call) {
    // Holds the current token, so the address changes after `resetSecurity`.
    return toJson(QString(call.origin + subscribePath + "?token=" + call.user->subscriptionToken));
}

json::value subscription(const Call& call) {
    const Account& user = *call.user;
    // "transfer_enable" is the account's own quota, 200 * `gibibyte` for the demo account, in the
    // unit of "u" and "d". The one inside "plan" is the plan's plain 200.
    return {{"subscribe_url", subscribeUrl(call)},
            {"u", user.upload},
            {"d", user.download},
            {"transfer_enable", user.quota},
            {"expired_at", toJson(user.expiredAt)},
            {"plan", itemWith(call.state.plans, "id", toJson(user.planId))},
            {"banned", user.isBanned ? 1 : 0}};
}

json::value changePassword(const Call& call) {
    require(call.text("old_password") == call.user->password, "The old password is wrong");
    // `newPassword` throws before the assignment, so a refused password leaves the old one in
    // place.
    call.user->password = newPassword(call, "new_password");
    return true;
}

json::value resetSecurity(const Call& call) {
    call.user->subscriptionToken = randomToken();
    return subscribeUrl(call);
}

json::value updateReminders(const Call& call) {
    // The present value is the fallback, so a request may name just one of the two.
    call.user->remindExpire = fromJsonOr(member(call.fields, "remind_expire"), call.user->remindExpire);
    call.user->remindTraffic = fromJsonOr(member(call.fields, "remind_traffic"), call.user->remindTraffic);
    return true;
}

} // namespace

QList<Endpoint> accountEndpoints() {
    // `Endpoint::answer` is a plain function pointer, so a lambda here cannot capture. Only the
    // handlers under "/user/" may use `call.user`.
    return {{"GET", "/guest/comm/config", [](const Call& call) -> json::value { return call.state.guestConfig; }},
            {"POST", "/passport/auth/login", signIn},
            {"POST", "/passport/auth/register", registerAccount},
            {"POST", "/passport/auth/forget", resetPassword},
            {"POST", "/passport/comm/sendEmailVerify", sendEmailCode},
            {"GET", "/user/info", userInfo},
            {"GET", "/user/getSubscribe", subscription},
            {"POST", "/user/changePassword", changePassword},
            {"GET", "/user/resetSecurity", resetSecurity},
            {"POST", "/user/update", updateReminders}};
}

} // namespace veltora::sandbox
