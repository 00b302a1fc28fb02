/*
 * Carries out the edits of rules, scripts and profiles in the database and the script files. Edits
 * of a rule list work out the new list from `currentRules` and hand it, with the write, to
 * `showWhileWriting`; switching a global rule does the same for the ids of the disabled ones. The
 * other edits store first and show nothing ahead. Each ends in `applyIfCurrent`, which decides
 * whether the current profile is concerned.
 */
#include "proxies/overrides/override_edits.h"

#include "base/files.h"
#include "base/order_key.h"
#include "state/actions/setup_action.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/overrides.h"
#include "state/profiles/profiles.h"
#include "state/services.h"
#include "state/settings.h"
#include "storage/db/app_database.h"

namespace veltora {
namespace {

using Rules = QList<Rule>;

AppDatabase& database(Container& container) {
    return container.read(appDatabaseProvider);
}

void show(Container& container, const RuleList& list, Rules rules) {
    container.set(list.provider(), {.data = std::move(rules)});
}

/// Shows `shown`, then writes; a refused write shows `previous` again.
Task<> showWhileWriting(Container* container, RuleList list, Rules shown, Task<> write) {
    // Has to be read before the new list is shown, or the cleanup would put back the changed one.
    const Rules previous = currentRules(*container, list);
    show(*container, list, std::move(shown));
    co_await runOrCleanup(container, std::move(write),
                          [container, list, previous] { show(*container, list, previous); });
    // Not reached when the write fails, so a refused change is not applied.
    applyIfCurrent(*container, list.profileId);
}

} // namespace

Streamed<QList<Rule>> RuleList::provider() const {
    // Without a profile the scene plays no part. With one, any scene but `custom`, even a missing
    // one, means the added rules.
    if (!profileId) {
        return globalRulesProvider;
    }
    return scene == RuleScene::custom ? profileCustomRulesProvider(*profileId) : profileAddedRulesProvider(*profileId);
}

QList<Rule> currentRules(Container& container, const RuleList& list) {
    return container.read(list.provider()).data.value_or(Rules());
}

Task<> putRule(Container* container, RuleList list, Rule rule) {
    const Rules rules = currentRules(*container, list);
    // The key is set before the rule is used, so the shown list and the database get the same one.
    rule = withOrderKey(std::move(rule), rules.isEmpty() ? std::nullopt : rules.first().order);
    co_await showWhileWriting(container, list, replaceOrPrepend(rules, rule),
                              database(*container).rulesDao.putRuleWithLink(rule, list.profileId, list.scene));
}

Task<> deleteRules(Container* container, RuleList list, QList<Id> ruleIds) {
    // The rules that stay keep their keys, since a gap between keys does not disturb the order.
    const auto isKept = [&ruleIds](const Rule& rule) { return !ruleIds.contains(rule.id); };
    co_await showWhileWriting(container, list, filtered(currentRules(*container, list), isKept),
                              database(*container).rulesDao.deleteRules(ruleIds));
}

Task<> moveRule(Container* container, RuleList list, qsizetype from, qsizetype to) {
    const qsizetype count = currentRules(*container, list).size();
    // A place outside the list, or the same place, ends here without a write and without applying
    // the profile.
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) {
        co_return;
    }
    // Moving 0 to 2 in A, B, C, D gives B, C, A, D. A then needs a key between those of C and D,
    // and only its own link is written.
    Rules moved = moveListItem(currentRules(*container, list), from, to);
    const auto keyAt = [&moved](qsizetype index) {
        // There is no key beyond either end, so a rule moved to the first or last place has a
        // neighbour on one side only.
        return index >= 0 && index < moved.size() ? moved[index].order : std::nullopt;
    };
    // Made first: a key that cannot be made leaves the list as it is, and a second move sees this one's key.
    moved[to].order = orderKeyBetween(keyAt(to - 1), keyAt(to + 1));
    const Rule& rule = moved[to];
    // Captures nothing on purpose: a coroutine keeps its parameters in its own frame, but captures
    // stay in the lambda object, which may be gone when the coroutine resumes.
    auto write = [](Container* container, RuleList list, Id ruleId, QString key) -> Task<> {
        // No changed row means that the link is gone. The error makes `showWhileWriting` put the
        // former order back.
        if (co_await database(*container).rulesDao.setLinkOrder(list.profileId, ruleId, list.scene, key) == 0) {
            throw Error("The rule is no longer in the list");
        }
    };
    // `moved` is copied, not moved from, because `rule` refers into it and the order in which
    // arguments are evaluated is not fixed.
    co_await showWhileWriting(container, list, moved, write(container, list, rule.id, *rule.order));
}

Task<> setGlobalRuleEnabled(Container* container, Id profileId, Id ruleId, bool isEnabled) {
    const auto provider = profileDisabledRuleIdsProvider(profileId);
    // The list holds the disabled rules, so a rule is enabled by having no entry in it.
    const QList<Id> previous = container->read(provider).data.value_or(QList<Id>());
    QList<Id> shown = previous;
    // Removed in both cases, so that disabling a rule twice does not list it twice.
    shown.removeAll(ruleId);
    if (!isEnabled) {
        shown.prepend(ruleId);
    }
    container->set(provider, {.data = shown});
    RulesDao& rules = database(*container).rulesDao;
    // The values go in as parameters, not captures, for the same reason as in `moveRule`.
    auto write = [](RulesDao* rules, Id profileId, Id ruleId, bool isEnabled) -> Task<> {
        if (isEnabled) {
            co_await rules->deleteDisabledLink(profileId, ruleId);
        } else {
            co_await rules->putDisabledLink(profileId, ruleId);
        }
    };
    co_await runOrCleanup(container, write(&rules, profileId, ruleId, isEnabled),
                          [container, provider, previous] { container->set(provider, {.data = previous}); });
    applyIfCurrent(*container, profileId);
}

Task<> updateProfileInList(Container* container, Id profileId, std::function<void(Profile&)> edit) {
    std::optional<Profile> profile = container->read(profileProvider(profileId));
    if (!profile) {
        co_return;
    }
    // Works on a copy; nothing else sees the edit until it is saved.
    edit(*profile);
    co_await saveProfile(*container, *profile);
    applyIfCurrent(*container, profileId);
}

Task<QStringList> quickFillOverride(Container* container, Id profileId) {
    // Makes the fetch below load the configuration anew instead of answering with an earlier
    // result.
    container->invalidate(clashConfigProvider(profileId));
    ClashConfig config = co_await container->fetch(clashConfigProvider(profileId));
    // The file's own ids, if it has any, are not ours: two profiles filled from one file must not share rows.
    for (ProxyGroup& group : config.proxyGroups) {
        group.id = nextSnowflakeId();
        group.profileId = profileId;
    }
    for (Rule& rule : config.rules) {
        rule.id = nextSnowflakeId();
        // The rules are handed over without keys, in the order of the list.
        rule.order.reset();
    }
    co_await database(*container).replaceCustomOverride(profileId, config.proxyGroups, config.rules);
    applyIfCurrent(*container, profileId);
    co_return config.unknownRules;
}

Task<QString> readScriptText(Container* container, Id scriptId) {
    const QString path = container->read(appPathsProvider).scriptFilePath(scriptId);
    // The path is found before the work goes to the background, which gets a copy of it and does
    // not touch the container.
    co_return QString::fromUtf8(co_await inBackground([path] { return readFile(path); }));
}

Task<> saveScript(Container* container, Script script, std::optional<QString> text) {
    // Without a text the file is left alone. With one it is written first, so that a failed write
    // ends the edit before the record is saved.
    if (text) {
        const QString path = container->read(appPathsProvider).scriptFilePath(script.id);
        co_await inBackground([path, bytes = text->toUtf8()] { writeFileCreating(path, bytes); });
    }
    co_await database(*container).scriptsDao.saveScript(script);
    // Read after the writes, because another profile may have become current while they ran.
    const std::optional<Profile> current = container->read(currentProfileProvider);
    if (current && current->scriptId == script.id) {
        container->invalidate(scriptProvider(script.id));
        applyIfCurrent(*container, current->id);
    }
}

Task<> deleteScript(Container* container, Id scriptId) {
    // The record goes first: if this fails, its file is still there.
    co_await database(*container).scriptsDao.deleteScript(scriptId);
    const QString path = container->read(appPathsProvider).scriptFilePath(scriptId);
    co_await inBackground([path] { deleteFileIfExists(path); });
    const std::optional<Profile> current = container->read(currentProfileProvider);
    if (current && current->scriptId == scriptId) {
        applyIfCurrent(*container, current->id);
    }
}

void applyIfCurrent(Container& container, std::optional<Id> profileId) {
    const std::optional<Id> current = container.read(currentProfileIdProvider);
    // With profile 7 current, a change to 7 or to the global rules counts, and one to 8 does not.
    // Without a current profile there is nothing to apply.
    if (current && (!profileId || profileId == current)) {
        container.read(setupActionProvider).applyProfileDebounced();
    }
}

} // namespace veltora
