/*
 * Makes the texts for nodes and groups out of their names, types and latencies. A flag is found by
 * trying the patterns of `regions` in turn on the name in upper case; the patterns are built once
 * and shared by later calls. The other functions map internal values, such as the name of the
 * chain's exit, to what the user reads.
 */
#include "proxies/nodes/node_texts.h"

#include "core/config/chain_proxy.h"
#include "l10n/messages.h"

#include <QRegularExpression>

namespace veltora {
namespace {

struct Region {
    QString flag;
    QRegularExpression mention;
};

/// A word counts only where it stands alone, so that "USING" is not in the United States; a phrase counts anywhere.
Region region(const QString& flag, const QString& words, const QString& phrases) {
    // The inner brackets make both edge checks hold for each of the words, while the phrases stand
    // outside them. "HK-01" matches, but "HK01" does not, as a digit follows. The patterns are in
    // upper case and need a name in upper case.
    return {flag, QRegularExpression("(?<![A-Z0-9])(?:" + words + ")(?![A-Z0-9])|" + phrases)};
}

/// The first that a name mentions wins.
const QList<Region>& regions() {
    // The order of this list decides, not the order within the name: "US-JP" gets the flag of
    // Japan, which stands before the United States here.
    static const QList<Region> all{region("🇭🇰", "HK|HKG", "HONG KONG|香港"),
                                   region("🇹🇼", "TW|TPE|TAIWAN", "台湾|臺灣"),
                                   region("🇯🇵", "JP|JPN|JAPAN|TOKYO|OSAKA", "日本"),
                                   region("🇸🇬", "SG|SGP|SINGAPORE", "新加坡|狮城|獅城"),
                                   region("🇺🇸", "US|USA|AMERICA", "UNITED STATES|美国|美國"),
                                   region("🇰🇷", "KR|KOR|KOREA|SEOUL", "韩国|韓國"),
                                   region("🇬🇧", "UK|GB|GBR|LONDON", "UNITED KINGDOM|英国|英國"),
                                   region("🇩🇪", "DE|DEU|GERMANY", "德国|德國"),
                                   region("🇫🇷", "FR|FRA|FRANCE", "法国|法國"),
                                   region("🇨🇦", "CA|CAN|CANADA", "加拿大"),
                                   region("🇦🇺", "AU|AUS|AUSTRALIA", "澳大利亚|澳洲"),
                                   region("🇷🇺", "RU|RUS|RUSSIA", "俄罗斯|俄羅斯"),
                                   region("🇮🇳", "IN|IND|INDIA", "印度"),
                                   region("🇳🇱", "NL|NLD|NETHERLANDS", "荷兰|荷蘭")};
    return all;
}

QString squeezed(const QString& text) {
    // Lets names be compared without regard to case and spaces: "Node Selection" becomes
    // "nodeselection".
    return text.toLower().remove(' ');
}

} // namespace

QString regionFlagOf(const QString& name) {
    // Two regional indicator characters in a row form a flag. A name that has one gets no second.
    static const QRegularExpression flag(R"([\x{1F1E6}-\x{1F1FF}]{2})");
    if (name.contains(flag)) {
        return {};
    }
    const QString upper = name.toUpper();
    const auto found = std::ranges::find_if(regions(), [&](const Region& one) { return upper.contains(one.mention); });
    return found != regions().end() ? found->flag : QString();
}

QString readableNodeName(const QString& name) {
    return name == chainExitName ? messages::chainProxyExit() : name;
}

QString chainTextWithExit(bool leadsToExit, const QString& name) {
    // An empty name stays empty, so that no arrow stands without a node before it.
    return leadsToExit && !name.isEmpty() ? name + " → " + messages::chainProxyExit() : name;
}

int displayMs(int latency) {
    // Half, rounded up: 84 gives 42 and 85 gives 43. Adding the remainder apart avoids the
    // overflow that `latency + 1` would have at the largest int.
    return std::max(1, (latency / 2) + (latency % 2));
}

QString groupDescriptionText(const Group& group, bool isFirstGroup) {
    // Comes before the type, so the first group is described as the default exit whatever its
    // type.
    if (isFirstGroup || squeezed(group.name) == squeezed(messages::nodeSelection())) {
        return messages::defaultExitGroupDescription();
    }
    switch (group.type) {
    case GroupType::Selector:
        return messages::selectorGroupDescription();
    case GroupType::URLTest:
        return messages::urlTestGroupDescription();
    case GroupType::Fallback:
        return messages::fallbackGroupDescription();
    case GroupType::LoadBalance:
        return messages::loadBalanceGroupDescription();
    case GroupType::Relay:
        return messages::relayGroupDescription();
    }
    return {};
}

} // namespace veltora
