/*
 * Compares the English message catalog with the messages that the program can ask for, so that
 * neither a text without a use nor a key without a text slips in. The keys in use come from two
 * sources: accessor calls found by scanning the program's files as plain text, and names formed
 * from enum values, navigation items, locales and rules. A fixed list holds the keys that are
 * excused. The test subtracts these sets from each other and expects nothing to remain, so a
 * failure prints the keys concerned. It reads the source tree at run time through
 * VELTORA_SOURCE_DIR.
 */
#include "base/enums.h"
#include "base/files.h"
#include "l10n/app_locale.h"
#include "l10n/messages.h"
#include "state/navigation.h"
#include "storage/records/rule.h"
#include "storage/settings/app_setting_props.h"
#include "storage/settings/patch_clash_config.h"
#include "storage/settings/theme_props.h"
#include "support/testing.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace veltora::test {
namespace {

// The keys that no screen has to show. Every other key of the catalog must be named by the code or formed at
// run time.
// clang-format off
const QSet<QString> keysShownNowhere = {
    "accessControl", "accessControlAllowDesc", "accessControlDesc", "accessControlNotAllowDesc",
    "accessControlSettings", "account", "accountOverview", "activeSessions", "address", "addressHelp",
    "addressTip", "agree", "allRightsReserved", "allowBypass", "allowBypassDesc", "app", "appAccessControl",
    "backup", "backupAndRestore", "backupAndRestoreDesc", "backupSuccess", "batteryOptimizationDesc",
    "batteryOptimizationStatusTip", "billingCycle", "bind", "blacklistMode", "calculatePrice", "cancelSelectAll",
    "checkInSuccess", "clipboardExport", "clipboardImport", "color", "columns", "commissionAmount",
    "commissionWithdrawalDescription", "compatible", "connectivity", "continueInBrowser", "core", "coreStatus",
    "country", "couponCode", "crashlytics", "crashlyticsTip", "create", "currentPlan", "dailyCheckIn", "dashboard",
    "dataCollectionContent", "dataCollectionTip", "desc", "developerModeEnableTip", "disclaimer", "disclaimerDesc",
    "dnsHijacking", "entries", "exclude", "excludeDesc", "fontFamily", "forceRestartCoreTip", "helpAndSupport",
    "httpExitProxy", "ignoreBatteryOptimization", "importSubscription", "init", "intelligentSelected", "internet",
    "invalidBackupFile", "inviteDescription", "invitedUsers", "ipv6InboundDesc", "lastUsed", "linkVisits",
    "loadTest", "loading", "local", "localBackupDesc", "localSocksExit", "log", "logLevel", "logcat", "logcatDesc",
    "logsDesc", "logsTest", "loopback", "loopbackDesc", "mode", "noActivePlan", "noActiveSessions", "noInfo",
    "noNetworkApp", "openCheckout", "openTickets", "otherContributors", "paymentMethod", "pendingOrders",
    "pleaseBindWebDAV", "pleaseInputAdminPassword", "project", "proxyPort", "remainingTraffic", "remote",
    "remoteBackupDesc", "removeSession", "removeSessionConfirm", "rename", "restart", "restartCoreTip", "restore",
    "restoreAllData", "restoreException", "restoreFromFileDesc", "restoreFromWebDAVDesc", "restoreOnlyConfig",
    "restoreStrategy", "restoreStrategy_compatible", "restoreStrategy_override", "restoreSuccess", "routeAddress",
    "routeAddressDesc", "routeMode", "routeMode_bypassPrivate", "routeMode_config", "selected",
    "selectedCountTitle", "sessionRemoved", "startVpn", "stopVpn", "submitOrder", "subscriptionSecurity",
    "subscriptionTraffic", "suspended", "syncCompleteRefresh", "syncCompleted", "systemApp", "time", "toggle",
    "transferCommissionDescription", "turnOff", "turnOn", "update", "updateNodes", "updatingNodes", "view",
    "vpnConfigChangeDetected", "vpnTip", "webDAVConfiguration", "whitelistMode", "withdrawalUnavailable"
};
// clang-format on

QSet<QString> catalogKeys() {
    // Text that does not parse gives an empty object and so an empty catalog. The test notices,
    // because its first two checks then report the whole list and every formed key.
    const QJsonObject english =
        QJsonDocument::fromJson(readFile(VELTORA_SOURCE_DIR "/app/l10n/messages/en.json")).object();
    // The list needs a name because both iterators must come from the same list, while two calls
    // of keys() would make two.
    const QStringList keys = english.keys();
    return {keys.begin(), keys.end()};
}

/// The keys whose accessors the code of the program calls, in C++ and in QML.
QSet<QString> keysNamedByTheCode() {
    // The name must start with a small letter, and the word boundary keeps out longer words that
    // merely end in "messages". This is a search in text and not a parse, so a name in a comment
    // counts too.
    static const QRegularExpression accessor(R"((?:\bmessages::|\bMessages\.)([a-z]\w*))");
    QSet<QString> keys;
    // Only the app folder is searched, so a message that nothing but a test names still counts as
    // unshown.
    QDirIterator files(VELTORA_SOURCE_DIR "/app", {"*.h", "*.cpp", "*.mm", "*.qml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString text = QString::fromUtf8(readFile(files.next()));
        for (const QRegularExpressionMatch& match : accessor.globalMatch(text)) {
            QString key = match.captured(1);
            // An accessor whose plain name would be a C++ keyword needs another spelling. One
            // underscore at the end is therefore cut off: delete_ would count as the key delete.
            keys << (key.endsWith('_') ? key.chopped(1) : key);
        }
    }
    return keys;
}

// Gives one key for each value of the enum. A value named x becomes action_x with the prefix
// "action_", xScheme with the suffix "Scheme", and plain x with neither.
template <class E>
QSet<QString> namesOf(const QString& prefix = {}, const QString& suffix = {}) {
    QSet<QString> names;
    for (const E value : valuesOf<E>()) {
        names << prefix + nameOf(value) + suffix;
    }
    return names;
}

/// The keys that the program makes from the names of its own values when it asks for a text.
QSet<QString> keysFormedAtRunTime() {
    // Adding sets unites them, so a name that two of these enums share is simply held once.
    QSet<QString> keys = namesOf<Mode>() + namesOf<ProxiesType>() + namesOf<ProxyCardType>() +
                         namesOf<SchemeVariant>({}, "Scheme") + namesOf<HotAction>("action_");
    Container container;
    for (const NavigationItem& item : container.read(navigationItemsStateProvider)) {
        const QString name = nameOf(item.label);
        // A label counts only if the title of its page really is the text under the label's name.
        // Otherwise the key has to be justified by an accessor call or by the list of excused
        // keys.
        if (pageLabelTitle(item.label) == messages::lookupText(name)) {
            keys << name;
        }
        if (item.description) {
            // The description is itself a key, and is passed over where an item has none.
            keys << *item.description;
        }
    }
    for (const Locale& locale : supportedAppLocales()) {
        // The result is taken as a key, so a newly supported locale fails the test until the
        // catalog has an entry for it.
        keys << localeText(locale);
    }
    for (const RuleAction action : valuesOf<RuleAction>()) {
        keys << ruleDescriptionKey(action);
    }
    return keys;
}

TEST(MessageKeys, EveryKeyThatAScreenShowsIsNamedByTheCodeOrFormedFromItsValues) {
    const QSet<QString> catalog = catalogKeys();
    const QSet<QString> formed = keysFormedAtRunTime();
    EXPECT_EQ(QSet(keysShownNowhere) - catalog, QSet<QString>()) << "Keys of the list that the catalog lacks";
    EXPECT_EQ(formed - catalog, QSet<QString>()) << "Formed keys that would show as their bare names";
    // A new catalog entry must be called, formed or excused. The subtracted sets may overlap, so
    // an excused key that a screen starts to use is not reported here and may stay in the list.
    EXPECT_EQ(catalog - keysShownNowhere - keysNamedByTheCode() - formed, QSet<QString>()) << "Keys left unshown";
}

} // namespace
} // namespace veltora::test
