/*
 * Pins down how a locale is parsed and chosen, which text each message then gives, and how an age
 * in seconds becomes words. The message tests put a locale in force through a local object and
 * compare the generated functions with literal texts, so the language lasts as long as that
 * object's scope.
 */
#include "l10n/messages.h"
#include "l10n/relative_time.h"
#include "support/l10n/scoped_locale.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

TEST(Locale, ParsesOneToThreeParts) {
    EXPECT_EQ(parseLocale("en"), (Locale{"en"}));
    EXPECT_EQ(parseLocale("zh_CN"), (Locale{"zh", std::nullopt, "CN"}));
    EXPECT_EQ(parseLocale("zh_Hant_TW"), (Locale{"zh", "Hant", "TW"}));
    // An empty name still parses, to a locale with an empty language, whereas no name at all gives
    // nothing.
    EXPECT_EQ(parseLocale(""), (Locale{""}));
    EXPECT_EQ(parseLocale("a_b_c_d"), std::nullopt);
    EXPECT_EQ(parseLocale(std::nullopt), std::nullopt);
    EXPECT_EQ(localeText({"zh", "Hant", "TW"}), "zh_Hant_TW");
    // An empty region is left out together with its underscore.
    EXPECT_EQ(localeText({"en", std::nullopt, ""}), "en");
}

TEST(Locale, TheSettingWinsOverTheSystemAndEnglishIsTheLastResort) {
    // A setting that parses but is not supported, such as "fr", ends in English without a look at
    // the system's list. One that does not parse, such as "a_b_c_d", counts as not set. The list
    // is tried in order: "fr-FR" has no catalog, "rue" is not taken for "ru", and "ja_JP" wins
    // before "ru" is reached.
    const std::tuple<std::optional<QString>, QStringList, QString> cases[] = {
        {"ru", {"ja-JP"}, "ru"},
        {"zh_TW", {"ja-JP"}, "zh_CN"},
        {"fr", {"ja-JP"}, "en"},
        {"a_b_c_d", {"ja-JP"}, "ja"},
        {std::nullopt, {"zh_Hans_CN"}, "zh_CN"},
        {std::nullopt, {"zh-Hans-CN", "en"}, "zh_CN"},
        {std::nullopt, {"fr-FR", "rue", "ja_JP", "ru"}, "ja"},
        {std::nullopt, {"C"}, "en"},
        {std::nullopt, {}, "en"},
    };
    for (const auto& [setting, system, expected] : cases) {
        EXPECT_EQ(localeText(resolveLocale(setting, system)), expected) << qPrintable(system.join(' '));
    }
    EXPECT_TRUE(isSupportedLocale({"en", std::nullopt, "GB"}));
    EXPECT_FALSE(isSupportedLocale({"fr"}));
}

TEST(Messages, EachLocaleGetsItsOwnCatalog) {
    const std::tuple<QString, QString, QString> cases[] = {{"en_US", "Page 2 of 5", "Back"},
                                                           {"ja", "2 / 5 ページ", "戻る"},
                                                           {"ru_RU", "Страница 2 из 5", "Назад"},
                                                           {"zh_Hans_CN", "第 2 / 5 页", "返回"},
                                                           {"fr", "Page 2 of 5", "Back"}};
    for (const auto& [name, page, back] : cases) {
        const ScopedLocale locale(name);
        EXPECT_EQ(messages::pageIndicator(2, 5), page);
        EXPECT_EQ(toolkitMessages::back(), back);
        EXPECT_THAT(messages::locationPermissionGuide(), HasText(" Veltora"));
    }
}

TEST(Messages, EachLanguagePutsTheArgumentWhereItsFormSays) {
    // The message comes as a function because it has to be called after the locale is in force; a
    // finished text would be in the language of the caller.
    const auto inLocale = [](const char* name, auto message) {
        const ScopedLocale locale(name);
        return message();
    };
    EXPECT_EQ(inLocale("ru", [] { return messages::details("VPN"); }), "Детали VPN");
    EXPECT_EQ(inLocale("en", [] { return messages::details("VPN"); }), "VPN details");
    EXPECT_EQ(inLocale("zh_CN", [] { return messages::existsTip("X"); }), "X当前已存在");
    EXPECT_EQ(inLocale("en", [] { return messages::existsTip("X"); }), "Current X already exists");
}

TEST(Messages, ArgumentsAreInsertedUnchanged) {
    // The arguments look like placeholders themselves. Filling {0} first and then {1} in the
    // result would replace part of the first argument.
    EXPECT_EQ(messages::pageIndicator("{1} %1", "{0}"), "Page {1} %1 of {0}");
    // The count does not fit in 32 bits, and its digits are not grouped.
    EXPECT_EQ(messages::entriesCount(12'345'678'901), "12345678901 entries");
}

TEST(Messages, PluralsFollowTheRulesOfTheLanguage) {
    // In Russian 21 and 101 take the form of 1, but 11 and 111 do not; likewise 22 goes with 2,
    // while 12 goes with 5.
    const std::tuple<QString, QList<int>, QString> cases[] = {{"en", {1}, "%1 day ago"},
                                                              {"en", {0, 2, 21}, "%1 days ago"},
                                                              {"ru", {1, 21, 101}, "%1 день назад"},
                                                              {"ru", {2, 4, 22, 104}, "%1 дня назад"},
                                                              {"ru", {0, 5, 11, 12, 14, 20, 111}, "%1 дней назад"},
                                                              {"ja", {1, 2}, "%1日前"}};
    for (const auto& [name, counts, form] : cases) {
        const ScopedLocale locale(name);
        for (const int count : counts) {
            EXPECT_EQ(messages::daysAgo(count), form.arg(count));
        }
    }
}

TEST(Messages, ANameFormedAtRunTimeGivesItsTextOrItself) {
    EXPECT_EQ(messages::lookupText("about"), "About");
    EXPECT_EQ(messages::lookupText("zh_CN"), "Simplified Chinese");
    EXPECT_EQ(messages::hotkeyActionLabel("start"), "Start/Stop");
    for (const QString name : {"fr", "zz", "", "nullTip"}) {
        EXPECT_EQ(messages::lookupText(name), name);
    }
}

TEST(Messages, ListenersHearOfAChangeOfLanguageOnceItHasHappened) {
    const ScopedLocale locale("en");
    QStringList heard;
    // The listener reads a message itself, so the words it notes show which catalog was in force
    // when it was called.
    const Subscription subscription = onMessageLocaleChanged([&] { heard << toolkitMessages::back(); });
    // Only two of the four loads change anything: "en" is already in force, the second "ru"
    // repeats the first, and "fr" falls back to English.
    for (const char* language : {"en", "ru", "ru", "fr"}) {
        loadMessages({language});
    }
    EXPECT_EQ(heard, (QStringList{"Назад", "Back"}));
}

TEST(RelativeTime, UsesTheLargestUnitThatFits) {
    constexpr qint64 day = 24 * 3600;
    // A time in the future counts as now. Months are 30 days and years 365, so 364 days make 12
    // months and one day more makes a year.
    const std::pair<qint64, QString> cases[] = {
        {-400 * day, "Just now"},     {59, "Just now"},          {60, "1 minute ago"},
        {3599, "59 minutes ago"},     {3600, "1 hour ago"},      {day - 1, "23 hours ago"},
        {day, "1 day ago"},           {29 * day, "29 days ago"}, {30 * day, "1 month ago"},
        {364 * day, "12 months ago"}, {365 * day, "1 year ago"}, {800 * day, "2 years ago"}};
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'750'000'000);
    for (const auto& [age, expected] : cases) {
        EXPECT_EQ(relativeTimeText(now.addSecs(-age), now), expected);
    }
}

} // namespace
} // namespace veltora::test
