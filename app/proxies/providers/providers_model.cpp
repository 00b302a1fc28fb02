/*
 * Shows the providers as one keyed list with section titles, rebuilt as a whole whenever the
 * providers or one of their updating marks change. The user's updates and uploads run as free
 * coroutines that get the program's container and their own copies of names and records, never the
 * model. Their results go into the container, and the model's listeners bring them back to the
 * rows. Each flow asks for a debounced refresh of the groups once its core work has ended.
 */
#include "proxies/providers/providers_model.h"

#include "l10n/messages.h"
#include "l10n/relative_time.h"
#include "proxies/profiles/profile_texts.h"
#include "proxies/providers/provider_updates.h"
#include "proxies/proxies_screens.h"
#include "state/actions/proxies_action.h"
#include "state/page_state.h"
#include "state/run_state.h"
#include "state/services.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigator.h"
#include "ui_kit/window_user_interface.h"

namespace veltora {
namespace {

// The places of `ListItem.ItemPosition`.
enum Position { atStart = 1, inMiddle = 2, atEnd = 3, alone = 4 };

// The flows run on the program's container, so that what follows an update, the refresh of the groups and the list of
// failures, comes though the page has closed meanwhile.

Task<> syncOne(Container* program, QString name) {
    co_await safeRun(program,
                     [](Container* program, QString name) -> Task<> {
                         // `updateProvider` returns a failure as text, so it is thrown here to
                         // reach `safeRun` as an error.
                         if (const QString failure = co_await updateProvider(program, name); !failure.isEmpty()) {
                             throw Error(failure);
                         }
                     }(program, name),
                     {.title = messages::tip(), .asMessage = false});
    program->read(proxiesActionProvider).debounceUpdateGroups();
}

/// Owned by `root`, which shows the failures.
Task<> syncEvery(const QObject* root, Container* program) {
    // Shared by all the updates, each of which holds a reference in its frame. Entries stand in
    // the order in which the updates fail, not in that of the providers.
    auto failures = std::make_shared<QList<UpdatingMessage>>();
    std::vector<Task<>> updates;
    for (const ExternalProvider& provider : program->read(providersProvider)) {
        updates.push_back(
            [](Container* program, QString name, std::shared_ptr<QList<UpdatingMessage>> failures) -> Task<> {
                // The values come as parameters, which are copied into the coroutine's frame.
                // Captures would live in the closure, which is destroyed at the end of this
                // statement, before a suspended update resumes.
                if (const QString failure = co_await updateProvider(program, name); !failure.isEmpty()) {
                    failures->append({.label = name, .message = failure});
                }
            }(program, provider.name, failures));
    }
    // Waiting for all of them first lets one dialog list every failure; with none, no dialog
    // opens.
    co_await whenAll(std::move(updates));
    program->read(proxiesActionProvider).debounceUpdateGroups();
    if (!failures->isEmpty()) {
        co_await showUpdateFailures(root, *failures);
    }
}

Task<> uploadTo(Container* program, ExternalProvider provider) {
    // Picking no file ends the upload normally, so the refresh below is asked for in that case
    // too.
    co_await safeRun(program, uploadProviderFile(program, provider));
    program->read(proxiesActionProvider).debounceUpdateGroups();
}

} // namespace

void ProvidersModel::start() {
    listen(providersProvider, [this] { update(); });
    update();
}

std::optional<ExternalProvider> ProvidersModel::providerNamed(const QString& name) const {
    return findBy(container().read(providersProvider), &ExternalProvider::name, name);
}

void ProvidersModel::update() {
    const QList<ExternalProvider> providers = container().read(providersProvider);
    const QDateTime now = container().read(clockProvider).now();
    QList<ProviderRow> rows;
    const auto addSection = [&](const QString& type, const QString& title) {
        // A provider whose type matches neither of the two sections appears nowhere in the list.
        const auto members =
            filtered(providers, [&](const ExternalProvider& provider) { return provider.type == type; });
        if (members.isEmpty()) {
            return;
        }
        // Titles and providers share one key space; the prefix keeps the title `header:Proxy`
        // apart from a provider named `Proxy`.
        rows.append({.key = "header:" + type, .name = title, .isHeader = true});
        for (qsizetype index = 0; index < members.size(); ++index) {
            const ExternalProvider& provider = members[index];
            const QString key = providerUpdatingKey(provider.name);
            // This method runs again on each change, so a mark is subscribed to just once. Names
            // are not taken out, and a provider that vanishes and returns is therefore not watched
            // twice.
            if (!m_watched.contains(key)) {
                m_watched.append(key);
                listen(isUpdatingProvider(key), [this] { update(); });
            }
            // Three members get start, middle and end. A single one must be tested for first,
            // since its index 0 would otherwise make it a start.
            ProviderRow row{.key = provider.name,
                            .name = provider.name,
                            .isHttp = provider.vehicleType == "HTTP",
                            .isUpdating = container().read(isUpdatingProvider(key)),
                            .position = members.size() == 1           ? alone
                                        : index == 0                  ? atStart
                                        : index + 1 == members.size() ? atEnd
                                                                      : inMiddle};
            // A time at or before the epoch counts as no update: the text stays empty, and the
            // number of entries is left out with it.
            if (provider.updateAt.isValid() && provider.updateAt.toMSecsSinceEpoch() > 0) {
                row.updated = relativeTimeText(provider.updateAt, now);
                if (provider.count != 0) {
                    row.updated += "  ·  " + messages::entriesCount(provider.count);
                }
            }
            if (const std::optional<SubscriptionLine> line = subscriptionLineOf(provider.subscriptionInfo)) {
                row.hasSubscription = true;
                row.usedShare = line->usedRatio;
                row.usage = line->text;
            }
            rows.append(row);
        }
    };
    addSection("Proxy", messages::proxyProviders());
    addSection("Rule", messages::ruleProviders());
    m_rows.setRows(rows);
}

void ProvidersModel::sync(const QString& name) {
    const auto provider = providerNamed(name);
    // A provider that is already updating is skipped, so a second tap does not start a second
    // download.
    if (provider && provider->vehicleType == "HTTP" &&
        !container().read(isUpdatingProvider(providerUpdatingKey(name)))) {
        spawn(syncOne(&program(), name));
    }
}

void ProvidersModel::syncAll() {
    // The failures may be due after the page has closed, hence the root navigator; the model
    // stands in when there is none.
    const QObject* root = KitEngine::of(this).userInterface().rootNavigator();
    run(syncEvery(root != nullptr ? root : this, &program()));
}

void ProvidersModel::upload(const QString& name) {
    if (const auto provider = providerNamed(name)) {
        spawn(uploadTo(&program(), *provider));
    }
}

} // namespace veltora
