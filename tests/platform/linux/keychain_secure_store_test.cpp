#include "base/async.h"
#include "platform/keychain_secure_store.h"
#include "support/secure_store/private_keyring.h"
#include "support/testing.h"

#include <csignal>

namespace veltora::test {
namespace {

// One test, because libsecret keeps its session for the whole process and cannot go on with a restarted keyring.
TEST(Keychain, KeepsSecretsAndTellsAMissingEntryFromAMissingOrSilentStore) {
    PrivateKeyring& keyring = PrivateKeyring::ofThisProcess();
    ManualClock clock;
    KeychainSecureStore store(clock);
    EXPECT_THAT(errorOf(store.read("a")), HasText("The secure store is unavailable"));
    EXPECT_THAT(errorOf(store.write("a", "lost")), HasText("The secure store is unavailable"));
    EXPECT_THAT(errorOf(store.remove("a")), HasText("The secure store is unavailable"));

    keyring.startService();
    EXPECT_EQ(await(store.read("a")), std::nullopt);
    await(store.write("a", "old"));
    await(store.write("a", "pässword 密"));
    await(store.write("b", "other"));
    EXPECT_EQ(await(store.read("a")), "pässword 密");
    await(store.remove("a"));
    await(store.remove("a"));
    EXPECT_EQ(await(store.read("a")), std::nullopt);

    kill(static_cast<pid_t>(keyring.serviceProcessId()), SIGSTOP);
    auto reading = store.read("b");
    clock.advance(KeychainSecureStore::answerLimit);
    EXPECT_THROW(await(std::move(reading)), TimeoutError);
    kill(static_cast<pid_t>(keyring.serviceProcessId()), SIGCONT);
    EXPECT_EQ(await(store.read("b")), "other");
}

} // namespace
} // namespace veltora::test
